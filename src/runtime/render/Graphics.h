// The drawing side of one engine: textures, sorting layers, screen metrics, the cameras and
// renderers that are enabled, and the draw list built for each frame.
#pragma once

#include <vector>

#include "runtime/Object.h"
#include "runtime/Task.h"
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

    /// A blurred picture of the screen as the frame after this one is drawn, for backgrounds
    /// behind popups. Each pixel of the result averages a `downsample` square of the screen,
    /// then a box blur of `radius` runs three times. Without a display it is a flat picture of
    /// the screen's clear colour.
    Task<TextureId> CaptureBlurredScreen(int downsample = 4, int radius = 2);
    bool captureWanted() const { return !captures_.empty(); }
    /// The backend hands over the drawn screen (RGBA, rows top to bottom) before presenting it.
    void ProvideScreenPixels(std::vector<uint8_t> rgba, int width, int height);
    /// Makes the requested captures from what the backend handed over; after each render.
    void CompleteCaptures();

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
    size_t usedPasses_ = 0;
    struct Capture {
        int downsample;
        int radius;
        TaskSource<TextureId> done;
    };
    std::vector<Capture> captures_;
    std::vector<uint8_t> screenPixels_;
    int screenPixelsWidth_ = 0, screenPixelsHeight_ = 0;
};

}  // namespace rt
