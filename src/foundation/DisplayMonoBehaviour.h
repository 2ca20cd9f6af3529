// Base of the app's visual components: one set-up hook and showing or hiding the object.
#pragma once

#include "runtime/Component.h"

namespace Brimlet {

class DisplayMonoBehaviour : public rt::Component {
public:
    // Called in this order, on the main thread.
    /// Creation step: runs BrimAwake. Components set themselves up there.
    void Awake() final { BrimAwake(); }
    virtual void BrimAwake() {}

    /// Activates the object, if it is alive.
    virtual void Show();
    /// Deactivates the object, if it is alive.
    virtual void Hide();
    /// The object and all its parents are active.
    bool IsShowInHierachy() const;
    /// The object's own active flag.
    bool IsShowSelf() const;
};

}  // namespace Brimlet
