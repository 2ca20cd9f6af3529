/*
 * Moves an object under one of two lift parents and switches its layers, keeping a record per lift
 * from which Unregist undoes it. BrimAwake must run before Regist, because it looks up the layer
 * that Regist applies. The records hold handles, so an object may be destroyed while it is lifted.
 */
#include "ui/HighlightManager.h"

#include <algorithm>

#include "foundation/Debug.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/Transform.h"
#include "runtime/ui/RectTransform.h"

namespace Brimlet {

void HighlightManager::BrimAwake() {
    _listHighlightObject.clear();
    _nLayerIndex = rt::Layers::NameToLayer("Highlight");
}

void HighlightManager::Regist(rt::GameObject* go) {
    if (!go) return;
    rt::Transform* t = go->transform();
    // Taken before the changes below, as SetParent and SetLayer overwrite these values.
    const HighlightObject record{go, t->parent(), t->GetSiblingIndex(), go->layer(), t->localPosition()};
    if (std::find(_listHighlightObject.begin(), _listHighlightObject.end(), record) == _listHighlightObject.end())
        _listHighlightObject.push_back(record);
    // A RectTransform marks an interface object, which keeps its world position; a world object
    // takes its old local x and y under transWorld, with z 0.
    if (dynamic_cast<rt::RectTransform*>(t)) {
        t->SetParent(transCanvas.Get(), true);
    } else {
        t->SetParent(transWorld.Get(), true);
        t->SetLocalPosition({record.prevLocalPosotion.x, record.prevLocalPosotion.y, 0});
    }
    SetLayerObjAndChild(go, _nLayerIndex);
}

void HighlightManager::Unregist(const HighlightObject& record) {
    // A copy: the record may be an element of the list it is removed from.
    const HighlightObject r = record;
    if (rt::GameObject* go = r.gameObject.Get()) {
        rt::Transform* t = go->transform();
        if (!r.prevParent) Debug::LogWarning("Highlight: the former parent of " + go->name() + " is gone");
        // Parent first: the sibling index counts within it, and SetParent rewrites the local
        // position that is restored afterwards.
        t->SetParent(r.prevParent.Get(), true);
        t->SetSiblingIndex(r.prevSiblingIndex);
        t->SetLocalPosition(r.prevLocalPosotion);
        SetLayerObjAndChild(go, r.prevLayerIndex);
    }
    auto it = std::find(_listHighlightObject.begin(), _listHighlightObject.end(), r);
    if (it != _listHighlightObject.end()) _listHighlightObject.erase(it);
}

void HighlightManager::Unregist(rt::GameObject* go) {
    auto it = std::find_if(_listHighlightObject.begin(), _listHighlightObject.end(),
                           [go](const HighlightObject& r) { return r.gameObject.Get() == go; });
    if (it != _listHighlightObject.end()) Unregist(*it);
}

void HighlightManager::UnregistAll() {
    // A copy, since Unregist erases from the member list during the loop.
    const std::vector<HighlightObject> records = _listHighlightObject;
    // Indices were taken after the earlier lifts, so they fit only in reverse: with A, B, C,
    // lifting A then B records 0 and 0, and putting back B, then A gives A, B, C again.
    for (auto it = records.rbegin(); it != records.rend(); ++it) Unregist(*it);
    _listHighlightObject.clear();
}

void HighlightManager::SetLayerObjAndChild(rt::GameObject* go, int layer) {
    if (!go) return;
    go->SetLayer(layer);
    for (rt::Transform* child : go->transform()->children()) SetLayerObjAndChild(child->gameObject(), layer);
}

}  // namespace Brimlet
