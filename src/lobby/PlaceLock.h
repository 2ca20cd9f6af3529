// The locks of the interior and dress-up places: a place opens once a done normal task of the
// current episode makes it meaningful.
#pragma once

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"

namespace Brimlet {

class Table_episode_propRow;

class AbstractPlaceLock : public rt::Component {
public:
    rt::Handle<rt::GameObject> goLock;
    rt::Handle<rt::GameObject> goIcon;

    /// The marks "Lock" and "Icon" of its template.
    void Awake() override;
    /// Recomputes the lock from the player's done tasks and updates the marks.
    virtual void CheckData();
    bool isAvailable() const { return _bAvailable; }
    void SetIconActive();

protected:
    /// Whether a done task with this prop row opens the place.
    virtual bool Opens(const Table_episode_propRow& row) const = 0;

private:
    bool _bAvailable = false;
};

/// Opens with a done task that had a choice of options.
class InteriorPlaceLock : public AbstractPlaceLock {
protected:
    bool Opens(const Table_episode_propRow& row) const override;
};

/// Opens with a done clothes task.
class DressUpPlaceLock : public AbstractPlaceLock {
protected:
    bool Opens(const Table_episode_propRow& row) const override;
};

}  // namespace Brimlet
