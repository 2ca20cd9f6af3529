// Base of the plain services: one instance per concrete type, made on first use.
#pragma once

#include <memory>
#include <vector>

namespace Brimlet {

template <class T>
class Singleton {
public:
    /// The current instance; made with T's parameterless constructor on first use.
    static T& Instance() { return *Slot(); }

    /// Puts a newly constructed T in place of the current one, which gets no call. References
    /// taken before stay valid: the old object is kept until the process ends.
    static void NewInstance() {
        Retired().push_back(Slot());
        Slot() = std::make_shared<T>();
    }

protected:
    Singleton() = default;

private:
    static std::shared_ptr<T>& Slot() {
        static std::shared_ptr<T> instance = std::make_shared<T>();
        return instance;
    }
    static std::vector<std::shared_ptr<T>>& Retired() {
        static std::vector<std::shared_ptr<T>> retired;
        return retired;
    }
};

}  // namespace Brimlet
