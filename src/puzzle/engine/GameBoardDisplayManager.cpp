/*
 * Builds the layer objects under the first root given and moves scene objects in and out of them
 * by changing their parent, never destroying them.
 */
#include "puzzle/engine/GameBoardDisplayManager.h"

#include "runtime/GameObject.h"
#include "runtime/Transform.h"

void GameBoardDisplayManager::SetDisplayHierachy(rt::GameObject* root) {
    if (_rootContainer || !root) return;
    _rootContainer = root;
    for (int i = 0; i < 4; ++i) {
        rt::GameObject* go = rt::GameObject::Create(kLayerNames[i]);
        go->transform()->SetParent(root->transform(), true);
        // Layer 0 sits at 4 × 1000 = 4000 and layer 3 at 1000.
        go->transform()->SetLocalPosition({0, 0, _layerZGap * static_cast<float>(4 - i)});
        _displayLayers[i] = go;
    }
}

void GameBoardDisplayManager::Clear() {
    if (!_bInited) return;
    // Taking child 0 until none is left avoids skipping children as the indexes shift.
    for (const auto& layer : _displayLayers) {
        rt::GameObject* go = layer.Get();
        if (!go) continue;
        while (go->transform()->childCount() > 0) go->transform()->GetChild(0)->SetParent(nullptr, true);
    }
}

void GameBoardDisplayManager::Add(int index, rt::GameObject* obj) {
    if (!obj) return;
    rt::GameObject* layer = _displayLayers[index].Get();
    // With no layer made yet, the object is left without a parent.
    obj->transform()->SetParent(layer ? layer->transform() : nullptr, false);
}

void GameBoardDisplayManager::Remove(rt::GameObject* obj) {
    if (obj) obj->transform()->SetParent(nullptr, true);
}
