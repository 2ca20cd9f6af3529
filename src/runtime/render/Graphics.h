// The drawing side of one engine: textures, sorting layers, screen metrics, the cameras and
// renderers that are enabled, and the draw list built for each frame.
#pragma once

#include <vector>

#include "runtime/Object.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Screen.h"
#include "runtime/render/SortingLayer.h"
#include "runtime/render/Texture.h"

namespace rt {

class Camera;
class Renderer;

class Graphics {
public:
    static Graphics& Current();

    TextureStore& textures() { return textures_; }
    SortingLayers& sortingLayers() { return sortingLayers_; }
    const ScreenMetrics& screen() const { return screen_; }
    /// Set by the backend when the window's size or safe area changes.
    void SetScreen(const ScreenMetrics& metrics) { screen_ = metrics; }

    /// Enabled cameras, in draw order (depth, then the order they were enabled).
    std::vector<Camera*> cameras() const;

    /// Builds this frame's draw list: each camera's pass, then the screen overlays.
    void BuildFrame();
    const DrawList& drawList() const { return drawList_; }

    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);

private:
    DrawPass& PassFor(const Camera* camera);
    void DrawWorld(const Camera& camera, DrawPass& pass);
    void DrawOverlays(DrawPass& pass);

    TextureStore textures_;
    SortingLayers sortingLayers_;
    ScreenMetrics screen_;
    std::vector<Handle<Camera>> cameras_;
    void CompactRenderers();

    std::vector<Renderer*> renderers_;  // enabled ones; an entry is cleared when it disables
    bool holes_ = false;
    uint64_t nextSequence_ = 1;
    DrawList drawList_;
};

}  // namespace rt
