// The root of an interface: sizes its rect transform from the screen (or a camera's view) and a
// scale rule, and draws the graphics below it in hierarchy order (sibling order is draw order),
// applying masks and canvas group alpha. A canvas under another canvas draws nothing itself:
// the outermost one draws the whole tree.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/render/Renderer.h"

namespace rt {

class Camera;
class Graphic;
class RectTransform;

class Canvas : public Renderer {
public:
    enum class RenderMode {
        ScreenSpaceOverlay,  ///< drawn over all cameras, one canvas unit = scale pixels
        ScreenSpaceCamera,   ///< placed in front of worldCamera at planeDistance, drawn by it
    };
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;  ///< for ScreenSpaceCamera; without one the canvas is an overlay
    float planeDistance = 100;
    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;                    ///< ConstantPixelSize: pixels per canvas unit
    Vec2 referenceResolution{1080, 1920};     ///< ScaleWithScreenSize: the layout's design size
    float matchWidthOrHeight = 0;             ///< 0: scale with the width, 1: with the height

    void Awake() override;
    void OnDestroy() override;
    ~Canvas() override;

    Space space() const override;
    void Draw(DrawContext& context) override;

    RectTransform* rectTransform() const;
    /// Not under another canvas: this one draws and receives pointers.
    bool isRootCanvas() const;
    /// Pixels per canvas unit.
    float effectiveScale() const;
    /// The camera pointers are seen through: none for an overlay.
    const Camera* eventCamera() const;
    /// A world point of this canvas's tree in screen pixels.
    Vec2 WorldToScreen(Vec3 world) const;

    /// Enabled root canvases, the one drawn on top first.
    static std::vector<Canvas*> RootCanvasesTopFirst();

    /// The graphics under a screen point that take pointers, the one on top first: inactive
    /// objects, points outside an enclosing mask and groups that block no pointers are skipped.
    void Raycast(Vec2 screen, std::vector<Graphic*>& hits) const;

private:
    friend class RectTransform;
    void OnRendererEnable() override;
    void OnRendererDisable() override;
    // Sizes and places the root rect transform from the screen or the camera.
    void PlaceRoot(RectTransform& root) const;

    RectTransform* rect_ = nullptr;
    uint64_t order_ = 0;  // enable order, the last tie-break between canvases
};

}  // namespace rt
