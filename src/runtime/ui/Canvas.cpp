/*
 * Keeps a registry of enabled canvases and, for a root canvas, walks the transform tree: PaintTree
 * to draw, HitTree to find what lies under a pointer. Both take an object's graphics before its
 * children, so later ones lie on top. The scale rule feeds PlaceRoot, which sizes and places the
 * root so that WorldToScreen can map its tree to pixels. eventCamera chooses between overlay and
 * camera behaviour throughout; null means overlay.
 */
#include "runtime/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "runtime/GameObject.h"
#include "runtime/Log.h"
#include "runtime/render/Camera.h"
#include "runtime/render/DrawContext.h"
#include "runtime/render/Graphics.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/CanvasPainter.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/LayoutRebuilder.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/RectTransform.h"

namespace rt {
namespace {

struct CanvasRegistry {
    std::vector<Handle<Canvas>> enabled;
    uint64_t nextOrder = 1;
};

CanvasRegistry& Registry() {
    static CanvasRegistry registry;
    return registry;
}

bool Live(const Component* c) { return c->isActiveAndEnabled() && !c->IsDestroying(); }

template <class T>
T* FirstLive(const GameObject& go) {
    for (Component* c : go.components())
        if (auto* t = dynamic_cast<T*>(c); t && Live(t)) return t;
    return nullptr;
}

// Alpha multiplies on the way down: a group at 0.5 inside another at 0.5 paints at 0.25, and at
// zero the whole subtree is skipped. An object's own graphics are painted before its clip is
// pushed, so a mask cuts its children only. An object without a rect transform paints nothing, yet
// its children are still visited.
void PaintTree(const Transform& t, CanvasPainter& painter, float alpha) {
    const GameObject& go = *t.gameObject();
    if (!go.activeInHierarchy()) return;
    if (const CanvasGroup* group = FirstLive<CanvasGroup>(go)) alpha *= group->alpha;
    if (alpha <= 0) return;
    const RectMask* mask = FirstLive<RectMask>(go);
    const auto* shaped = dynamic_cast<const Mask*>(mask);
    const auto* rect = dynamic_cast<const RectTransform*>(&t);
    if (!shaped || shaped->showMaskGraphic) {
        painter.SetAlpha(alpha);
        for (Component* c : go.components())
            if (auto* g = dynamic_cast<Graphic*>(c); g && Live(g) && rect) g->Paint(painter);
    }
    const bool clips = mask && rect;
    if (clips) painter.PushClip(*rect);
    for (Transform* child : t.children()) PaintTree(*child, painter, alpha);
    if (clips) painter.PopClip();
}

// Collects hits in draw order; the caller reverses them.
void HitTree(const Transform& t, Vec2 screen, const Camera* camera, std::vector<Graphic*>& hits) {
    const GameObject& go = *t.gameObject();
    if (!go.activeInHierarchy()) return;
    if (const CanvasGroup* group = FirstLive<CanvasGroup>(go); group && !group->blocksRaycasts) return;
    const auto* rect = dynamic_cast<const RectTransform*>(&t);
    if (!rect) return;
    // The point is tested at most once per object and only on demand; graphics and mask share the
    // answer.
    bool inside = false, tested = false;
    auto contains = [&] {
        if (!tested) inside = rect->ContainsScreenPoint(screen, camera), tested = true;
        return inside;
    };
    for (Component* c : go.components())
        if (auto* g = dynamic_cast<Graphic*>(c); g && g->raycastTarget && Live(g) && contains()) hits.push_back(g);
    // Only a mask cuts off the children. Without one they are searched even when the point misses
    // this rect, as they may reach beyond it.
    if (FirstLive<RectMask>(go) && !contains()) return;
    for (Transform* child : t.children()) HitTree(*child, screen, camera, hits);
}

}  // namespace

void Canvas::Awake() {
    rect_ = dynamic_cast<RectTransform*>(transform());
    if (!rect_) {
        LogError("the canvas on '" + name() + "' needs a rect transform; it draws nothing");
        return;
    }
    rect_->canvas_ = this;
    EventSystem::EnsureExists();
}

void Canvas::OnDestroy() {
    // Another canvas may have claimed the rect since, so only a link to this one is cleared. With
    // rect_ null, the second call from the destructor does nothing.
    if (rect_ && rect_->canvas_ == this) rect_->canvas_ = nullptr;
    rect_ = nullptr;
}

Canvas::~Canvas() { OnDestroy(); }

void Canvas::OnRendererEnable() {
    // Enabling again takes a new number: with A at 1 and B at 2, A switched off and on gets 3 and
    // wins ties against B.
    order_ = Registry().nextOrder++;
    Registry().enabled.emplace_back(this);
}

void Canvas::OnRendererDisable() {
    // Also sweeps out handles whose canvas is gone.
    std::erase_if(Registry().enabled, [this](const Handle<Canvas>& h) { return h.Get() == this || !h; });
}

RectTransform* Canvas::rectTransform() const { return rect_; }

// Looks at the direct parent only: a rect transform there makes this canvas nested. A true result
// implies that rect_ is set, which Draw and Raycast rely on before they dereference it.
bool Canvas::isRootCanvas() const { return rect_ && !dynamic_cast<RectTransform*>(rect_->parent()); }

const Camera* Canvas::eventCamera() const {
    return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
}

Renderer::Space Canvas::space() const { return eventCamera() ? Space::World : Space::Screen; }

float Canvas::effectiveScale() const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    Vec2 target;
    if (const Camera* camera = eventCamera()) {
        const Rect px = camera->pixelRect();
        target = {px.width, px.height};
    } else {
        const ScreenMetrics& screen = Graphics::Current().screen();
        target = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    }
    if (target.x <= 0 || target.y <= 0) return 1;
    // Blend in log space, so a screen twice as wide and half as high gives 1 at a match of 0.5.
    const float byWidth = std::log2(target.x / referenceResolution.x);
    // For a 2160 x 1920 target and a 1080 x 1920 reference, byWidth is 1 and byHeight 0; a match
    // of 0.25 gives 2^0.75, about 1.68.
    const float byHeight = std::log2(target.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void Canvas::PlaceRoot(RectTransform& root) const {
    const float scale = effectiveScale();
    Vec2 pixels;
    Vec3 position;
    Quat rotation;
    float worldPerUnit = scale;
    if (const Camera* camera = eventCamera()) {
        const Rect px = camera->pixelRect();
        const Vec2 center = px.center();
        pixels = {px.width, px.height};
        position = camera->ScreenToWorldPoint({center.x, center.y, planeDistance});
        // One pixel up on the same plane: the distance between the two points is the world size of
        // a pixel there, and times scale that of a canvas unit.
        const Vec3 above = camera->ScreenToWorldPoint({center.x, center.y + 1, planeDistance});
        worldPerUnit = Length(above - position) * scale;
        rotation = camera->transform()->rotation();
    } else {
        const ScreenMetrics& screen = Graphics::Current().screen();
        pixels = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
        position = {pixels.x * 0.5f, pixels.y * 0.5f, 0};
    }
    // 1920 x 1080 pixels at scale 2 give 960 x 540 units, starting at (-480, -270) around the
    // centred pivot.
    const Vec2 size{pixels.x / scale, pixels.y / scale};
    root.rect_ = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    root.pivot_ = {0.5f, 0.5f};
    root.sizeDelta_ = size;
    // Written only when different, so reading a rect does not make every world matrix stale.
    if (root.position() != position) root.SetPosition(position);
    if (root.rotation() != rotation) root.SetRotation(rotation);
    if (root.localScale() != Vec3{worldPerUnit, worldPerUnit, worldPerUnit})
        root.SetLocalScale({worldPerUnit, worldPerUnit, worldPerUnit});
    root.appliedLocal_ = {root.localPosition().x, root.localPosition().y};
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    if (const Camera* camera = eventCamera()) {
        const Vec3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // An overlay's world units are pixels already, since PlaceRoot centres it at half the screen
    // size and scales it by pixels per unit.
    return {world.x, world.y};
}

void Canvas::Draw(DrawContext& context) {
    // An overlay has a null camera and so draws only in a context without one.
    if (!isRootCanvas() || eventCamera() != context.camera()) return;
    // Layout is rebuilt before painting, so the graphics are drawn with up-to-date rects.
    LayoutRebuilder::ForceRebuild(*rect_);
    CanvasPainter painter(context, *this);
    PaintTree(*rect_, painter, 1);
}

void Canvas::Raycast(Vec2 screen, std::vector<Graphic*>& hits) const {
    if (!isRootCanvas()) return;
    // Only the hits added here are reversed; those already in the list keep their place.
    const size_t first = hits.size();
    HitTree(*rect_, screen, eventCamera(), hits);
    std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end());
}

std::vector<Canvas*> Canvas::RootCanvasesTopFirst() {
    std::vector<Canvas*> out;
    for (const Handle<Canvas>& h : Registry().enabled)
        if (Canvas* c = h.Get(); c && c->isRootCanvas() && !c->IsDestroying()) out.push_back(c);
    const SortingLayers& layers = Graphics::Current().sortingLayers();
    // Overlays lie over every camera; camera canvases follow the order their cameras draw in.
    auto above = [&](const Canvas* a, const Canvas* b) {
        const Camera* ca = a->eventCamera();
        const Camera* cb = b->eventCamera();
        if (!ca != !cb) return !ca;
        if (ca && cb) {
            if (ca->depth != cb->depth) return ca->depth > cb->depth;
            const int la = layers.OrderOf(a->sortingLayerName()), lb = layers.OrderOf(b->sortingLayerName());
            if (la != lb) return la > lb;
        }
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() > b->sortingOrder();
        if (ca && cb && a->planeDistance != b->planeDistance) return a->planeDistance < b->planeDistance;
        // Enable numbers are unique, so two canvases never tie and the sorted order is fully
        // determined.
        return a->order_ > b->order_;
    };
    std::sort(out.begin(), out.end(), above);
    return out;
}

}  // namespace rt
