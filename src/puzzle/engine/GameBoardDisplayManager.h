// The board's four drawing layers at fixed depths under the board container: tiles, effects
// under the pieces, the pieces, effects over the pieces. A greater depth is farther from the
// board camera, so the tile layer is drawn at the back.
#pragma once

#include <array>

#include "foundation/Singleton.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"

namespace rt {
class GameObject;
class Transform;
}  // namespace rt

class GameBoardDisplayManager : public Brimlet::Singleton<GameBoardDisplayManager> {
public:
    static constexpr float _layerZGap = 1000;
    static constexpr const char* kLayerNames[4] = {"TILE_CONTAINER", "INNEREFFECT_CONTAINER", "BLOCK_CONTAINER",
                                                   "OUTEREFFECT_CONTAINER"};

    /// Keeps the root and makes the layers the first time; later calls change nothing.
    void SetDisplayHierachy(rt::GameObject* root);
    void Init() { _bInited = true; }

    // Children keep their local placement, now relative to the layer.
    void AddTileObject(rt::GameObject* obj) { Add(0, obj); }
    void AddInnerEffect(rt::GameObject* obj) { Add(1, obj); }
    void AddBlockObject(rt::GameObject* obj) { Add(2, obj); }
    void AddOuterEffect(rt::GameObject* obj) { Add(3, obj); }
    // Taken out of the layer, keeping the world placement.
    void RemoveTileObject(rt::GameObject* obj) { Remove(obj); }
    void RemoveBlockObject(rt::GameObject* obj) { Remove(obj); }
    void RemoveOuterEffect(rt::GameObject* obj) { Remove(obj); }
    /// Once initialised: detaches every child of the four layers; the children stay alive.
    void Clear();

    rt::GameObject* layer(int index) const { return _displayLayers[index].Get(); }
    rt::GameObject* root() const { return _rootContainer.Get(); }

private:
    void Add(int index, rt::GameObject* obj);
    static void Remove(rt::GameObject* obj);

    bool _bInited = false;
    rt::Handle<rt::GameObject> _rootContainer;
    std::array<rt::Handle<rt::GameObject>, 4> _displayLayers;
};
