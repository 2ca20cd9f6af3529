// The parts of an episode's house that hold its task objects: the parent of every spawned task
// and, for the interior, the blueprint drawing and the fixed furniture.
#pragma once

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"
#include "runtime/Transform.h"

namespace Brimlet {

class StructureTaskTypeBase : public DisplayMonoBehaviour {
public:
    rt::Handle<rt::Transform> transTasks;
};

class StructureTaskTypeInterior : public StructureTaskTypeBase {
public:
    rt::Handle<rt::GameObject> goBlueprint;
    rt::Handle<rt::GameObject> goDefaultObject;

    void BrimAwake() override { Blueprint(false); }
    /// The blueprint instead of the tasks and the furniture, or the other way round.
    void Blueprint(bool b) {
        if (goBlueprint) goBlueprint->SetActive(b);
        if (transTasks) transTasks->gameObject()->SetActive(!b);
        if (goDefaultObject) goDefaultObject->SetActive(!b);
    }
};

}  // namespace Brimlet
