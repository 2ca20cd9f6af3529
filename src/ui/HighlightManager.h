// Lifts chosen objects out of their place onto the "Highlight" layer, above the dim, and puts
// them back with their parent, order, position and layers.
#pragma once

#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace rt {
class GameObject;
class Transform;
}  // namespace rt

namespace Brimlet {

/// Where a highlighted object was before.
struct HighlightObject {
    rt::Handle<rt::GameObject> gameObject;
    rt::Handle<rt::Transform> prevParent;
    int prevSiblingIndex = 0;
    int prevLayerIndex = 0;
    rt::Vec3 prevLocalPosotion{};
    friend bool operator==(const HighlightObject&, const HighlightObject&) = default;
};

class HighlightManager : public SingletonForGameObject<HighlightManager> {
public:
    /// Parents of highlighted world objects and interface objects; set in the scene.
    rt::Handle<rt::Transform> transWorld, transCanvas;

    void BrimAwake() override;

    /// Records the object's place and lifts it, with all its descendants, onto the layer.
    void Regist(rt::GameObject* go);
    /// Puts back the first record's object; none recorded, nothing happens.
    void Unregist(rt::GameObject* go);
    /// Puts the object back as recorded and drops the record.
    void Unregist(const HighlightObject& record);
    /// Puts every object back, the last recorded first.
    void UnregistAll();
    /// The layer of `go` and of all its descendants.
    static void SetLayerObjAndChild(rt::GameObject* go, int layer);

    const std::vector<HighlightObject>& highlights() const { return _listHighlightObject; }

private:
    int _nLayerIndex = -1;
    std::vector<HighlightObject> _listHighlightObject;
};

}  // namespace Brimlet
