/*
 * Builds an image's triangles on each paint and hands them to the painter in one call. Paint works
 * out the texture and its coordinates from the sprite, fits the rect to the sprite's shape if
 * asked, then picks a plain quad, a nine-slice or a partial fill. The helpers share a Mesh, which
 * collects vertices and indices. Positions are in the rect's local units with y upwards, and
 * texture places are fractions of the sprite counted from its bottom left.
 */
#include "runtime/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/Log.h"
#include "runtime/ui/CanvasPainter.h"
#include "runtime/ui/RectTransform.h"

namespace rt {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The part of a texture a sprite covers, and where a point of the rect falls in it.
struct UvBox {
    // v runs downwards in the texture, so the bottom of the sprite has the larger value; by
    // default the whole texture is covered.
    float u0 = 0, u1 = 1, vBottom = 1, vTop = 0;
    Vec2 At(float fx, float fy) const { return {u0 + (u1 - u0) * fx, vBottom + (vTop - vBottom) * fy}; }
};

struct Source {
    TextureId texture;
    UvBox uv;
    Vec2 pixels;  // the sprite's size in pixels; zero without a sprite
};

Source SourceOf(const Sprite* sprite, const TextureStore& textures) {
    // The size stays zero here, which turns off aspect fitting and slicing in Paint.
    if (!sprite) return {textures.White(), {}, {}};
    const TextureInfo* info = textures.Info(sprite->texture);
    // A texture without usable dimensions would divide by zero below. The placeholder is shown
    // whole, but the sprite's own size is kept so the shape on screen does not change.
    if (!info || info->width <= 0 || info->height <= 0)
        return {textures.Placeholder(), {}, {sprite->rect.width, sprite->rect.height}};
    const float w = static_cast<float>(info->width), h = static_cast<float>(info->height);
    const Rect& r = sprite->rect;
    // Sprite rects count from the texture's bottom, hence the 1 - y. A 64 by 32 sprite at (64, 0)
    // in a 256 by 128 texture gets u 0.25 to 0.5 and v 1 at its bottom, 0.75 at its top.
    return {sprite->texture, {r.x / w, r.xMax() / w, 1.0f - r.y / h, 1.0f - r.yMax() / h}, {r.width, r.height}};
}

// A mesh of vertices placed in the rect by fractions of it, textured by the same fractions.
class Mesh {
public:
    Mesh(const Rect& rect, const UvBox& uv, Color color) : rect_(rect), uv_(uv), color_(color) {}

    uint32_t Add(Vec2 position, Vec2 fraction) {
        vertices_.push_back({position, color_, uv_.At(fraction.x, fraction.y)});
        return static_cast<uint32_t>(vertices_.size() - 1);
    }
    // Works the fraction out from the place in the rect; a rect without width or height gives 0
    // instead of a division by zero.
    uint32_t AddAt(Vec2 position) {
        const float fx = rect_.width != 0 ? (position.x - rect_.x) / rect_.width : 0;
        const float fy = rect_.height != 0 ? (position.y - rect_.y) / rect_.height : 0;
        return Add(position, {fx, fy});
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices_.insert(indices_.end(), {a, b, c}); }
    // The corners must go round the quad in order, because the two triangles share the diagonal
    // from a to c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    void Paint(CanvasPainter& painter, const Graphic& graphic, TextureId texture) const {
        if (!indices_.empty()) painter.Add(graphic, texture, vertices_, indices_);
    }

private:
    Rect rect_;
    UvBox uv_;
    Color color_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

// A whole quad over `area`, textured by the fractions [f0, f1] of the sprite.
void AddQuad(Mesh& mesh, const Rect& area, Vec2 f0, Vec2 f1) {
    const uint32_t a = mesh.Add({area.x, area.y}, f0);
    const uint32_t b = mesh.Add({area.xMax(), area.y}, {f1.x, f0.y});
    const uint32_t c = mesh.Add({area.xMax(), area.yMax()}, f1);
    const uint32_t d = mesh.Add({area.x, area.yMax()}, {f0.x, f1.y});
    mesh.Quad(a, b, c, d);
}

// Three stops per axis for a nine-slice: borders keep their size, shrinking together when the
// rect is smaller than both.
void SliceStops(float start, float length, float lead, float trail, float (&at)[4]) {
    const float sum = lead + trail;
    // Borders of 20 and 40 in a length of 30 are halved to 10 and 20. The two middle stops then
    // meet at 10 and the centre has no width.
    const float shrink = sum > length && sum > 0 ? length / sum : 1;
    at[0] = start;
    at[1] = start + lead * shrink;
    at[2] = start + length - trail * shrink;
    at[3] = start + length;
}

// Borders are art pixels, one canvas unit each.
void AddSliced(Mesh& mesh, const Rect& r, const Sprite& s, Vec2 pixels) {
    float xs[4], ys[4];
    SliceStops(r.x, r.width, s.borderLeft, s.borderRight, xs);
    SliceStops(r.y, r.height, s.borderBottom, s.borderTop, ys);
    // Uses the full borders, not the shrunk ones, so a squeezed border still shows all of its art.
    // The caller makes sure both pixel sizes are above zero.
    const float fx[4] = {0, s.borderLeft / pixels.x, 1 - s.borderRight / pixels.x, 1};
    const float fy[4] = {0, s.borderBottom / pixels.y, 1 - s.borderTop / pixels.y, 1};
    uint32_t index[4][4];
    // Sixteen vertices, rows from the bottom up, are shared by the nine quads.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) index[j][i] = mesh.Add({xs[i], ys[j]}, {fx[i], fy[j]});
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) mesh.Quad(index[j][i], index[j][i + 1], index[j + 1][i + 1], index[j + 1][i]);
}

// A sweep around the centre from the origin's side, as a fan to the points where rays at the
// start angle, the corners inside the sweep and the end angle meet the rect's edge.
void AddRadial(Mesh& mesh, const Rect& r, float amount, int origin, bool clockwise) {
    const Vec2 c = r.center();
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // Origins 0 to 3 start at the bottom, right, top and left; other values are clamped to the
    // nearest of these.
    static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
    const float start = kStart[std::clamp(origin, 0, 3)];
    // Angles grow anticlockwise with y upwards, so a clockwise sweep counts them down.
    const float turn = clockwise ? -1.0f : 1.0f;
    const float sweep = 2 * kPi * amount;
    std::vector<float> steps{0};
    for (Vec2 corner : {Vec2{hw, hh}, Vec2{-hw, hh}, Vec2{-hw, -hh}, Vec2{hw, -hh}}) {
        // The corner's angle measured from the start in the direction of the sweep. Before the 4
        // pi is added it can be as low as -2 pi, and fmod would keep the minus sign. In a square
        // filled clockwise from the top, the top right corner comes out at pi / 4, so a quarter
        // fill (sweep pi / 2) takes in that corner alone and draws two triangles.
        const float rel = std::fmod((std::atan2(corner.y, corner.x) - start) * turn + 4 * kPi, 2 * kPi);
        if (rel > 0 && rel < sweep) steps.push_back(rel);
    }
    std::sort(steps.begin(), steps.end());
    // Every corner kept is below the sweep, so adding the end last keeps the steps in order.
    steps.push_back(sweep);
    const uint32_t centre = mesh.AddAt(c);
    uint32_t previous = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const float angle = start + turn * steps[i];
        const float dx = std::cos(angle), dy = std::sin(angle);
        // The ray leaves the rect at whichever side it meets first. A ray almost parallel to a
        // pair of sides gets a huge distance for them, so the other pair decides.
        const float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f,
                                 std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
        const uint32_t point = mesh.AddAt({c.x + dx * t, c.y + dy * t});
        if (i > 0) mesh.Triangle(centre, previous, point);
        previous = point;
    }
}

void AddFilled(Mesh& mesh, const Rect& r, Image::FillMethod method, int origin, bool clockwise, float amount) {
    switch (method) {
        case Image::FillMethod::Horizontal: {
            const float w = r.width * amount;
            const bool fromRight = origin == 1;
            // Crops the sprite instead of squeezing it: a quarter of a 200 wide rect filled from
            // the right covers the last 50 units with fractions 0.75 to 1. Any origin other than 1
            // fills from the left.
            AddQuad(mesh, {fromRight ? r.xMax() - w : r.x, r.y, w, r.height}, {fromRight ? 1 - amount : 0, 0},
                    {fromRight ? 1 : amount, 1});
            break;
        }
        case Image::FillMethod::Vertical: {
            const float h = r.height * amount;
            const bool fromTop = origin == 1;
            // The same along y, where any origin other than 1 fills from the bottom.
            AddQuad(mesh, {r.x, fromTop ? r.yMax() - h : r.y, r.width, h}, {0, fromTop ? 1 - amount : 0},
                    {1, fromTop ? 1 : amount});
            break;
        }
        case Image::FillMethod::Radial360:
            AddRadial(mesh, r, amount, origin, clockwise);
            break;
    }
}

}  // namespace

void Image::Paint(CanvasPainter& painter) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    // Also protects the division by height in the aspect test below.
    if (r.width <= 0 || r.height <= 0) return;
    const Sprite* s = activeSprite().get();
    const Source source = SourceOf(s, painter.textures());
    if (type == Type::Simple && preserveAspect && source.pixels.x > 0 && source.pixels.y > 0) {
        const float aspect = source.pixels.x / source.pixels.y;
        const Vec2 pivot = rt->pivot();
        // A square sprite in a 200 by 100 rect is drawn 100 wide. The pivot shares out the spare
        // 100: 0 keeps it at the left, 0.5 moves it 50 in, 1 puts it at the right.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r = {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
        } else {
            const float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
        }
    }
    Mesh mesh(r, source.uv, color);
    // A sliced image whose sprite has no border falls through to the plain quad.
    if (type == Type::Sliced && s && s->hasBorder() && source.pixels.x > 0 && source.pixels.y > 0) {
        AddSliced(mesh, r, *s, source.pixels);
    } else if (type == Type::Filled) {
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0) return;
        AddFilled(mesh, r, fillMethod, fillOrigin, fillClockwise, amount);
    } else {
        AddQuad(mesh, r, {0, 0}, {1, 1});
    }
    mesh.Paint(painter, *this, source.texture);
}

std::optional<Vec2> Image::preferredSize() const {
    const Sprite* s = activeSprite().get();
    if (!s) return std::nullopt;
    return Vec2{s->rect.width, s->rect.height};  // one canvas unit per art pixel
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const auto size = preferredSize();
    // Leaves the rect as it was when there is nothing to take a size from.
    if (!rt || !size) {
        LogError("'" + name() + "' has no sprite or rect transform to take a native size from");
        return;
    }
    // Brought to one point first, so that the size delta is the whole size and not a difference
    // from the parent's.
    rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    rt->SetSizeDelta(*size);
}

}  // namespace rt
