// A visual component that keeps its own transform at hand.
#pragma once

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Object.h"
#include "runtime/Transform.h"

namespace Brimlet {

class TransformMonoBehaviour : public DisplayMonoBehaviour {
public:
    /// Caches the transform; it does not run the base's hook.
    void BrimAwake() override;
    /// Sets the local z, keeping the local x and y. Needs BrimAwake to have run.
    virtual void SetLocalZ(float nZ_);

    /// The cached transform, fetched again when the cache is empty or dead.
    rt::Transform* cachedTransform();
    /// Sets the world z, keeping the world x and y. Needs BrimAwake to have run.
    void SetZ(int nZ_);

protected:
    rt::Handle<rt::Transform> _trans;
};

}  // namespace Brimlet
