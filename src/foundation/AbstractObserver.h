// A subject that keeps attached observers (balance labels) up to date.
#pragma once

#include <algorithm>
#include <vector>

namespace Brimlet {

template <class T>
class AbstractObserver {
public:
    AbstractObserver() { _listObserver.reserve(4); }
    virtual ~AbstractObserver() = default;

    /// Updates every attached observer.
    virtual void Notify() = 0;
    /// Updates one observer.
    virtual void NotifyAlone(T observer) = 0;

    /// Adds the observer and updates it at once; one already attached is left alone.
    void Attach(T observer) {
        if (std::find(_listObserver.begin(), _listObserver.end(), observer) != _listObserver.end()) return;
        _listObserver.push_back(observer);
        NotifyAlone(observer);
    }
    void Detach(T observer) { std::erase(_listObserver, observer); }

protected:
    std::vector<T> _listObserver;
};

}  // namespace Brimlet
