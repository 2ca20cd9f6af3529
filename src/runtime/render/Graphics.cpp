/*
 * Keeps the enabled cameras and renderers and turns them into a draw list once per frame.
 * BuildFrame closes gaps in the renderer list, runs the cameras in order, and finishes with the
 * overlays on the screen's pass. PassFor hands out one pass per target, so cameras that share a
 * target add to the same one. Renderers register themselves through OnEnable and OnDisable, and
 * their slot index must match their place in the list for removal to work.
 */
#include "runtime/render/Graphics.h"

#include <algorithm>
#include <cmath>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/render/Camera.h"
#include "runtime/render/DrawContext.h"
#include "runtime/render/Renderer.h"

namespace rt {

Graphics& Graphics::Current() { return Engine::Current().graphics(); }

void Graphics::Register(Camera* camera) { cameras_.emplace_back(camera); }

void Graphics::Unregister(Camera* camera) {
    // Also drops handles whose camera no longer exists.
    std::erase_if(cameras_, [camera](const Handle<Camera>& h) { return h.Get() == camera || !h; });
}

void Graphics::Register(Renderer* renderer) {
    // A renderer that is switched off and on gets a new number, so it moves behind its equals in
    // the order and is drawn over them.
    renderer->sequence_ = nextSequence_++;
    renderer->slot_ = static_cast<int32_t>(renderers_.size());
    renderers_.push_back(renderer);
}

// Constant time: the slot leads straight to the entry. A negative slot means it is not registered,
// so a repeated call does nothing.
void Graphics::Unregister(Renderer* renderer) {
    // Pooled pieces switch on and off by the thousand: leave a hole, compact once per frame.
    if (renderer->slot_ < 0) return;
    renderers_[static_cast<size_t>(renderer->slot_)] = nullptr;
    renderer->slot_ = -1;
    holes_ = true;
}

// Moves the live entries down in place, keeping their order; the write position never passes the
// read position. From A, hole, C, the last one moves to slot 1, and its slot must be updated or a
// later Unregister would clear the wrong entry.
void Graphics::CompactRenderers() {
    if (!holes_) return;
    holes_ = false;
    size_t out = 0;
    for (Renderer* r : renderers_) {
        if (!r) continue;
        r->slot_ = static_cast<int32_t>(out);
        renderers_[out++] = r;
    }
    renderers_.resize(out);
}

std::vector<Camera*> Graphics::cameras() const {
    std::vector<Camera*> out;
    for (const Handle<Camera>& h : cameras_)
        if (Camera* c = h.Get()) out.push_back(c);
    // The sort has to be stable: cameras of equal depth stay in the order they were enabled.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

// Finds this frame's pass for the camera's target, or takes the next unused one and resets it.
// Growing the list can move the passes, so the returned reference is good only until the next
// call.
DrawPass& Graphics::PassFor(const Camera* camera) {
    const TextureId target = camera ? camera->targetTexture : TextureId{};
    for (size_t i = 0; i < usedPasses_; ++i)
        if (drawList_.passes[i].target == target) return drawList_.passes[i];
    // Passes keep their storage from frame to frame: a frame of sprites then allocates nothing.
    if (usedPasses_ == drawList_.passes.size()) drawList_.passes.emplace_back();
    DrawPass& pass = drawList_.passes[usedPasses_++];
    pass.vertices.clear();
    pass.indices.clear();
    pass.commands.clear();
    pass.clearColor.reset();
    pass.target = target;
    if (const TextureInfo* info = textures_.Info(target)) {
        pass.width = info->width;
        pass.height = info->height;
    } else {
        pass.width = screen_.width;
        pass.height = screen_.height;
    }
    return pass;
}

void Graphics::BuildFrame() {
    CompactRenderers();
    usedPasses_ = 0;
    // Render textures first, so the screen pass can show what was drawn into them.
    std::vector<Camera*> ordered = cameras();
    // Stable as well, so depth order survives within both groups.
    std::stable_partition(ordered.begin(), ordered.end(), [](const Camera* c) { return bool(c->targetTexture); });
    for (Camera* camera : ordered) {
        DrawPass& pass = PassFor(camera);
        // The first clearing camera of a target decides its colour; later ones draw over what is
        // there.
        if (camera->clearColor && !pass.clearColor) pass.clearColor = camera->backgroundColor;
        DrawWorld(*camera, pass);
    }
    // A null camera selects the screen's pass, which is created here if no camera drew to the
    // screen.
    DrawOverlays(PassFor(nullptr));
    // Drops passes left from an earlier frame that used more targets.
    drawList_.passes.resize(usedPasses_);
}

void Graphics::DrawWorld(const Camera& camera, DrawPass& pass) {
    struct Item {
        Renderer* renderer;
        int layer;
        int order;
        float distance;
        uint64_t sequence;
    };
    std::vector<Item> items;
    items.reserve(renderers_.size());
    const Mat4 view = camera.worldToCameraMatrix();
    // Most renderers share a handful of layers: look each name up once per pass.
    const std::string* lastName = nullptr;
    int lastOrder = 0;
    for (Renderer* r : renderers_) {
        if (!r || r->space() != Renderer::Space::World) continue;
        // Masking with 31 keeps the shift within the 32-bit mask, so layer 33 tests bit 1.
        if (!(camera.cullingMask & (1u << (r->gameObject()->layer() & 31)))) continue;
        if (!lastName || *lastName != r->sortingLayerName()) {
            lastName = &r->sortingLayerName();
            lastOrder = sortingLayers_.OrderOf(*lastName);
        }
        // The distance is depth along the camera's view axis, not the straight-line distance.
        items.push_back({r, lastOrder, r->sortingOrder(), view.MultiplyPoint(r->transform()->position()).z, r->sequence_});
    }
    // The sequence number settles full ties, since std::sort promises no order for equals and they
    // could otherwise flicker between frames.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;  // far ones first
        return a.sequence < b.sequence;
    });
    DrawContext context(pass, &camera, textures_);
    const Rect viewport = camera.pixelRect();
    // Bottom of the clip stack: clips pushed by renderers can narrow the viewport but not leave
    // it.
    context.PushClip(viewport);
    for (const Item& item : items) item.renderer->Draw(context);
    context.PopClip();
}

void Graphics::DrawOverlays(DrawPass& pass) {
    std::vector<Renderer*> overlays;
    for (Renderer* r : renderers_)
        if (r && r->space() == Renderer::Space::Screen) overlays.push_back(r);
    std::sort(overlays.begin(), overlays.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->sequence_ < b->sequence_;
    });
    // Without a camera the context has no world projection, so overlay renderers supply pixels
    // directly.
    DrawContext context(pass, nullptr, textures_);
    for (Renderer* r : overlays) r->Draw(context);
}

// ---- Renderer, Screen ----------------------------------------------------------------------

void Renderer::OnEnable() {
    // Registration comes first, so the hook already runs with a valid slot and sequence.
    Graphics::Current().Register(this);
    OnRendererEnable();
}

void Renderer::OnDisable() {
    Graphics::Current().Unregister(this);
    OnRendererDisable();
}

int Screen::width() { return Graphics::Current().screen().width; }
int Screen::height() { return Graphics::Current().screen().height; }
Rect Screen::safeArea() { return Graphics::Current().screen().safeArea; }
float Screen::dpi() { return Graphics::Current().screen().dpi; }

}  // namespace rt
