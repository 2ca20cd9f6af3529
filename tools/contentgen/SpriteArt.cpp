/*
 * Turns recipe statements into finished sprite pixels, then into PNG bytes and a small text of
 * import settings. RenderSprites walks the statements in order, keeps one open canvas and hands
 * each shape to PaintStatement, which reads the keys and picks a signed distance function.
 * PaintShape samples that function once per pixel to get edge, outline and fill together, while
 * text goes through PaintGlyphs and the font library's bitmaps. Both end in Canvas::Blend, so
 * statement order is paint order. Colours stay floating point with straight alpha until
 * Canvas::Bytes rounds them. Recipe mistakes go to Statement::Fail, and the code after such a call
 * counts on it not returning.
 */
#include "SpriteArt.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <memory>
#include <functional>
#include <sstream>

#include "runtime/text/FontLibrary.h"
#include "runtime/text/Utf8.h"

namespace contentgen {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kMaxCanvas = 1024;

struct Vec {
    float x = 0, y = 0;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, float s) { return {a.x * s, a.y * s}; }
float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
float Length(Vec a) { return std::sqrt(Dot(a, a)); }

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// The clamp is part of the contract: gradients and outline edges pass values of t well outside 0
// to 1 and expect the plain end colour there.
Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Short forms are widened to eight digits before one common check. #f80 becomes ff8800, then
// ff8800ff, which reads as 1, 136/255 (about 0.53), 0 and 1. The digit check must come before the
// conversion, because std::stoi would accept a pair such as "1g" and stop at the g.
Rgba ParseColour(const Statement& s, const std::string& key, const std::string& text) {
    auto bad = [&] { s.Fail(key + "=" + text + " is not a colour (#rgb, #rrggbb or #rrggbbaa)"); };
    if (text.size() < 2 || text[0] != '#') bad();
    std::string hex = text.substr(1);
    if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    if (hex.size() == 6) hex += "ff";
    if (hex.size() != 8 || !std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        bad();
    const auto byte = [&](int i) { return static_cast<float>(std::stoi(hex.substr(static_cast<size_t>(i) * 2, 2), nullptr, 16)) / 255.0f; };
    return {byte(0), byte(1), byte(2), byte(3)};
}

class Canvas {
public:
    // Every pixel starts fully clear. The product is taken in int, which holds because
    // RenderSprites limits both sides to kMaxCanvas.
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w * h)) {}

    /// Paints `c` over the pixel with the given coverage (straight alpha "over").
    void Blend(int x, int y, Rgba c, float coverage) {
        // Callers may pass pixels outside the canvas, as glyphs near the border do; they are
        // dropped here.
        if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0) return;
        Rgba& d = px_[static_cast<size_t>(y * w_ + x)];
        const float sa = c.a * std::min(coverage, 1.0f);
        // The result is divided by its own alpha to stay straight. Opaque red at coverage 0.5 over
        // a clear pixel gives oa = 0.5 and red 1 * 0.5 / 0.5 = 1, so the edge turns half clear
        // without darkening. The test for oa <= 0 prevents a division by zero when a clear colour
        // meets a clear pixel.
        const float oa = sa + d.a * (1 - sa);
        if (oa <= 0) return;
        d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
        d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
        d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
        d.a = oa;
    }
    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> out;
        out.reserve(px_.size() * 4);
        const auto q = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        for (const Rgba& p : px_) {
            // Fully clear pixels are written as four zeros, whatever colour they hold.
            out.push_back(p.a > 0 ? q(p.r) : 0);
            out.push_back(p.a > 0 ? q(p.g) : 0);
            out.push_back(p.a > 0 ? q(p.b) : 0);
            out.push_back(q(p.a));
        }
        return out;
    }
    int width() const { return w_; }
    int height() const { return h_; }

private:
    int w_, h_;
    std::vector<Rgba> px_;
};

/// Fill, gradient and outline shared by every shape.
struct Paint {
    Rgba fill{1, 1, 1, 1};
    Rgba fill2{1, 1, 1, 1};
    enum class Gradient { None, Vertical, Horizontal, Radial } gradient = Gradient::None;
    Rgba outline{0, 0, 0, 1};
    // Zero means no outline, and both painters test for it before they use the outline colour.
    float width = 0;
    float x = 0, y = 0;

    // Takes a point in the shape's own coordinates, so the gradient turns with rotate=. With
    // extent 50, a vertical gradient gives fill at y = 50, an even mix at y = 0 and fill2 at y =
    // -50. The extent is one number for both axes and must be above zero.
    Rgba At(Vec local, float extent) const {
        switch (gradient) {
            case Gradient::None: return fill;
            case Gradient::Vertical: return Mix(fill, fill2, (extent - local.y) / (2 * extent));
            case Gradient::Horizontal: return Mix(fill, fill2, (local.x + extent) / (2 * extent));
            case Gradient::Radial: return Mix(fill, fill2, Length(local) / extent);
        }
        return fill;
    }
};

Paint ReadPaint(Args& a) {
    const Statement& s = a.statement();
    Paint p;
    p.fill = ParseColour(s, "fill", a.Text("fill", "#ffffff"));
    // Giving fill2= alone is enough for a vertical gradient. A gradient= without fill2= mixes the
    // fill with itself and so looks flat.
    const std::string gradient = a.Text("gradient", a.Has("fill2") ? "vertical" : "none");
    p.fill2 = a.Has("fill2") ? ParseColour(s, "fill2", a.Text("fill2")) : p.fill;
    if (gradient == "vertical") p.gradient = Paint::Gradient::Vertical;
    else if (gradient == "horizontal") p.gradient = Paint::Gradient::Horizontal;
    else if (gradient == "radial") p.gradient = Paint::Gradient::Radial;
    else if (gradient != "none") s.Fail("gradient=" + gradient + " must be vertical, horizontal or radial");
    // width= is read only together with outline=, and defaults to 3 pixels then.
    if (a.Has("outline")) {
        p.outline = ParseColour(s, "outline", a.Text("outline"));
        p.width = a.Number("width", 3);
        if (p.width < 0) s.Fail("width= must not be negative");
    }
    p.x = a.Number("x", 0);
    p.y = a.Number("y", 0);
    return p;
}

// Signed distance to a closed polygon, negative inside. The loop pairs each corner with the one
// before it, starting with the last, and keeps the smallest squared distance to an edge, so one
// square root at the end is enough. The list must not be empty.
float PolygonDistance(Vec p, const std::vector<Vec>& v) {
    float d = Dot(p - v[0], p - v[0]);
    float sign = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec e = v[j] - v[i], w = p - v[i];
        // The clamp keeps the nearest point on the edge itself; past either end it is the corner.
        const Vec b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        d = std::min(d, Dot(b, b));
        // Counts the edges crossed by a horizontal ray from p and flips the sign at each one, so
        // an odd count means inside, for either winding. The >= and < pair makes the height test
        // half open: a corner level with p is not counted twice when the outline passes through
        // it.
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

// The first corner points straight up and the rest follow counter-clockwise at distance r from the
// centre. With an inner ratio the corners double and every second one moves inwards: 5 sides, r =
// 40 and ratio 0.5 give ten corners 36 degrees apart, at 40, 20, 40 and so on.
std::vector<Vec> RegularPolygon(int sides, float r, float innerRatio = 0) {
    std::vector<Vec> v;
    const int count = innerRatio > 0 ? sides * 2 : sides;
    for (int k = 0; k < count; ++k) {
        const float angle = kPi / 2 + 2 * kPi * static_cast<float>(k) / static_cast<float>(count);
        const float radius = innerRatio > 0 && k % 2 ? r * innerRatio : r;
        v.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return v;
}

using Distance = std::function<float(Vec)>;

/// Paints a shape given by its signed distance (negative inside) in local coordinates.
void PaintShape(Canvas& canvas, const Paint& paint, float rotateDeg, float extent, const Distance& distance) {
    // Pixels are turned back into the unrotated shape, hence the negated angle. With rotate=90, c
    // = 0 and s = -1, so the world point (0, 10) reads the shape at (10, 0): its right side shows
    // at the top, a counter-clockwise turn.
    const float c = std::cos(-rotateDeg * kPi / 180), s = std::sin(-rotateDeg * kPi / 180);
    // Only a box around the shape's centre is visited, with two spare pixels for the soft edge. On
    // a 100 by 100 canvas a circle with r=10 and y=20 has extent 10, so columns 38 to 62 and rows
    // 18 to 42 are sampled. Canvas rows run down while recipe y runs up, so paint.y is subtracted
    // for the rows.
    const float reach = extent + 2;
    const int x0 = std::max(0, static_cast<int>(std::floor(canvas.width() / 2.0f + paint.x - reach)));
    const int x1 = std::min(canvas.width() - 1, static_cast<int>(std::ceil(canvas.width() / 2.0f + paint.x + reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(canvas.height() / 2.0f - paint.y - reach)));
    const int y1 = std::min(canvas.height() - 1, static_cast<int>(std::ceil(canvas.height() / 2.0f - paint.y + reach)));
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            // The half pixel samples at pixel centres: on a canvas 100 wide, columns 49 and 50 lie
            // at -0.5 and 0.5, which keeps a centred shape symmetric.
            const Vec world{static_cast<float>(px) + 0.5f - canvas.width() / 2.0f - paint.x,
                            canvas.height() / 2.0f - (static_cast<float>(py) + 0.5f) - paint.y};
            const Vec local{world.x * c - world.y * s, world.x * s + world.y * c};
            const float d = distance(local);
            // Outline and fill are mixed first and painted once, so a clear fill leaves the
            // inside clear and the seam between them has no gap.
            const Rgba inside = paint.At(local, extent);
            // The outline takes the inner side of the edge, so it does not enlarge the shape. With
            // width 3, d = -2 gives t = -0.5 and pure outline, d = -3 an even mix and d = -4 pure
            // fill. The coverage below works likewise: full at d = -0.5, half at 0 and none at
            // 0.5.
            const Rgba colour = paint.width > 0 ? Mix(paint.outline, inside, 0.5f - (d + paint.width)) : inside;
            canvas.Blend(px, py, colour, 0.5f - d);
        }
}

void PaintGlyphs(Canvas& canvas, Args& a) {
    const Statement& s = a.statement();
    const Paint paint = ReadPaint(a);
    const std::string text = a.RequiredText("text");
    const int size = static_cast<int>(a.Number("size", 48));
    const std::string family = a.Text("font", "DejaVu Sans");
    const bool bold = a.Flag("bold");
    a.Finish();
    rt::FontLibrary& fonts = rt::FontLibrary::Shared();
    if (fonts.Find(family).empty()) s.Fail("font '" + family + "' is not installed");
    const rt::FontId font = fonts.GetFont(family, size, bold);
    if (!font) s.Fail("no font is installed for glyphs");
    const std::u32string codepoints = rt::DecodeUtf8(text);
    // The line is measured first so that it can be centred. This sum must add advances and kerning
    // as the pen in draw does, or the text would sit off centre.
    int width = 0;
    for (size_t i = 0; i < codepoints.size(); ++i)
        width += fonts.Advance(font, codepoints[i]) + (i ? fonts.Kerning(font, codepoints[i - 1], codepoints[i]) : 0);
    const rt::FontMetrics m = fonts.Metrics(font);
    const float extent = std::max(static_cast<float>(width), static_cast<float>(m.ascent - m.descent)) / 2;
    const int originX = static_cast<int>(std::lround(canvas.width() / 2.0f + paint.x - width / 2.0f));
    // Centres the line's full height, with descent counted as negative below the baseline. Ascent
    // 40 and descent -10 put the baseline 15 pixels below the centre, so the line reaches 25 up
    // and 25 down.
    const int baseline = static_cast<int>(std::lround(canvas.height() / 2.0f - paint.y + (m.ascent + m.descent) / 2.0f));
    // Both passes move the pen by the metrics of the plain font, even when face is the outlined
    // one, so each letter's fill lands on its own outline.
    const auto draw = [&](rt::FontId face, bool outline) {
        int pen = 0;
        for (size_t i = 0; i < codepoints.size(); ++i) {
            if (i) pen += fonts.Kerning(font, codepoints[i - 1], codepoints[i]);
            const rt::FontId use = fonts.ResolveGlyph(face, codepoints[i]);
            const rt::GlyphBitmap g = fonts.Render(use, codepoints[i]);
            for (int row = 0; row < g.height; ++row)
                for (int col = 0; col < g.width; ++col) {
                    const int cx = originX + pen + g.left + col, cy = baseline - g.top + row;
                    const Vec local{static_cast<float>(cx) + 0.5f - canvas.width() / 2.0f - paint.x,
                                    canvas.height() / 2.0f - (static_cast<float>(cy) + 0.5f) - paint.y};
                    const float coverage = static_cast<float>(g.alpha[static_cast<size_t>(row * g.width + col)]) / 255.0f;
                    canvas.Blend(cx, cy, outline ? paint.outline : paint.At(local, extent), coverage);
                }
            pen += fonts.Advance(font, codepoints[i]);
        }
    };
    // The outline goes first because the fill is then painted over it; swapped, it would cover the
    // letters.
    if (paint.width > 0) draw(fonts.Outlined(font, static_cast<int>(std::lround(paint.width))), true);
    draw(font, false);
}

void PaintStatement(Canvas& canvas, const Statement& s) {
    Args a(s);
    const std::string& kind = s.keyword();
    // Glyphs leave before ReadPaint, since PaintGlyphs reads the paint itself, and before rotate=,
    // which it does not take.
    if (kind == "glyph") return PaintGlyphs(canvas, a);
    const Paint paint = ReadPaint(a);
    const float rotate = a.Number("rotate", 0);
    float extent = 0;
    // Each branch captures its numbers by value, because they go out of scope before PaintShape
    // calls the function. Each must also set extent, which bounds the painted area and scales the
    // gradient.
    Distance distance;
    const auto positive = [&](const char* key) {
        const float v = a.RequiredNumber(key);
        if (v <= 0) s.Fail(std::string(key) + "= must be above 0");
        return v;
    };
    if (kind == "circle") {
        const float r = positive("r");
        extent = r;
        distance = [r](Vec p) { return Length(p) - r; };
    } else if (kind == "ring") {
        const float r = positive("r"), thick = positive("thick");
        extent = r + thick / 2;
        // r is the middle of the band: r=20 with thick=6 covers distances 17 to 23.
        distance = [r, thick](Vec p) { return std::abs(Length(p) - r) - thick / 2; };
    } else if (kind == "rect") {
        const float w = positive("w"), h = positive("h");
        // A radius above half the shorter side is cut down to it, so a 40 by 20 rect with
        // radius=15 gets 10 and round ends.
        const float radius = std::clamp(a.Number("radius", 0), 0.0f, std::min(w, h) / 2);
        extent = std::max(w, h) / 2;
        distance = [w, h, radius](Vec p) {
            // Measures from an inner box shrunk by the radius, which is then added back as
            // rounding. For 40 by 20 with radius 5, the point (20, 0) gives q = (5, -5) and 5 + 0
            // - 5 = 0, on the edge; the centre gives q = (-15, -5) and 0 - 5 - 5 = -10.
            const Vec q{std::abs(p.x) - (w / 2 - radius), std::abs(p.y) - (h / 2 - radius)};
            const Vec outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
        };
    } else if (kind == "capsule") {
        const std::vector<float> from = a.Numbers("from", 2, {}), to = a.Numbers("to", 2, {});
        if (from.empty() || to.empty()) s.Fail("'capsule' needs from=X,Y and to=X,Y");
        const float thick = positive("thick");
        const Vec f{from[0], from[1]}, t{to[0], to[1]};
        extent = std::max(Length(f), Length(t)) + thick / 2;
        distance = [f, t, thick](Vec p) {
            const Vec pa = p - f, ba = t - f;
            // h is the position of the nearest point along the line, 0 at from and 1 at to. The
            // small floor avoids dividing by zero when both ends are equal, which then draws a
            // disc.
            const float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-6f), 0.0f, 1.0f);
            return Length(pa - ba * h) - thick / 2;
        };
    } else {
        std::vector<Vec> vertices;
        if (kind == "polygon") {
            const float sides = a.RequiredNumber("sides");
            if (sides < 3 || sides > 64) s.Fail("sides= must be 3 to 64");
            // A fraction is cut off, so sides=5.9 draws five.
            vertices = RegularPolygon(static_cast<int>(sides), positive("r"));
        } else if (kind == "triangle") {
            vertices = RegularPolygon(3, positive("r"));
        } else if (kind == "hexagon") {
            vertices = RegularPolygon(6, positive("r"));
        } else if (kind == "star") {
            const float points = a.Number("points", 5);
            if (points < 3 || points > 32) s.Fail("points= must be 3 to 32");
            const float inner = a.Number("inner", 0.5f);
            // Zero is ruled out because RegularPolygon takes it as a request for a plain polygon.
            if (inner <= 0 || inner >= 1) s.Fail("inner= must lie between 0 and 1");
            vertices = RegularPolygon(static_cast<int>(points), positive("r"), inner);
        } else if (kind == "diamond") {
            const float w = positive("w"), h = positive("h");
            vertices = {{0, h / 2}, {-w / 2, 0}, {0, -h / 2}, {w / 2, 0}};
        } else if (kind == "poly") {
            std::stringstream in(a.RequiredText("pts"));
            std::string pair;
            // A closing semicolon adds no point, but an empty entry between two semicolons fails,
            // as it has no comma.
            while (std::getline(in, pair, ';')) {
                const size_t comma = pair.find(',');
                const auto x = ParseNumber(pair.substr(0, comma));
                const auto y = comma == std::string::npos ? std::nullopt : ParseNumber(pair.substr(comma + 1));
                if (!x || !y) s.Fail("pts= takes X,Y;X,Y;... and '" + pair + "' is not a point");
                vertices.push_back({*x, *y});
            }
            if (vertices.size() < 3) s.Fail("pts= needs at least three points");
        } else {
            s.Fail("unknown shape '" + kind + "'");
        }
        // Points need not surround the origin, so the extent is the distance from it to the
        // farthest corner.
        for (const Vec& v : vertices) extent = std::max(extent, Length(v));
        distance = [vertices](Vec p) { return PolygonDistance(p, vertices); };
    }
    a.Finish();
    PaintShape(canvas, paint, rotate, extent, distance);
}

}  // namespace

std::vector<SpriteImage> RenderSprites(const std::vector<Statement>& statements) {
    std::vector<SpriteImage> images;
    std::string bundle;
    std::unique_ptr<Canvas> canvas;
    // A canvas is open exactly while the last entry of images still lacks its pixels. This moves
    // them over and closes it, and does nothing when no sprite is open.
    const auto finish = [&] {
        if (canvas) images.back().rgba = canvas->Bytes();
        canvas.reset();
    };
    for (const Statement& s : statements) {
        if (s.keyword() == "bundle") {
            // Closing the sprite here means that a shape after 'bundle' needs a new 'sprite'
            // first. The bundle name stays in force until the next 'bundle'.
            finish();
            Args a(s);
            bundle = a.Positional(0, "a bundle name");
            a.Finish();
            if (a.PositionalCount() != 1) s.Fail("'bundle' takes one name");
            continue;
        }
        if (s.keyword() == "sprite") {
            finish();
            Args a(s);
            SpriteImage image;
            image.name = a.Positional(0, "a name");
            if (a.PositionalCount() != 1) s.Fail("'sprite' takes one name");
            image.where = s.where;
            image.bundle = bundle;
            const std::vector<float> size = a.Numbers("size", 2, {100, 100});
            image.width = static_cast<int>(size[0]);
            image.height = static_cast<int>(size[1]);
            // Checked after the cut to whole numbers, so size=0.5,10 fails as a width of 0.
            if (image.width < 1 || image.height < 1 || image.width > kMaxCanvas || image.height > kMaxCanvas)
                s.Fail("size= must be 1 to " + std::to_string(kMaxCanvas) + " pixels each way");
            const std::vector<float> pivot = a.Numbers("pivot", 2, {0.5f, 0.5f});
            image.pivotX = pivot[0];
            image.pivotY = pivot[1];
            const std::vector<float> border = a.Numbers("border", 4, {0, 0, 0, 0});
            std::copy(border.begin(), border.end(), image.border.begin());
            image.ppu = a.Number("ppu", 1);
            if (image.ppu <= 0) s.Fail("ppu= must be above 0");
            a.Finish();
            // Names must be unique over all statements passed in, even between different bundles.
            for (const SpriteImage& other : images)
                if (other.name == image.name) s.Fail("sprite '" + image.name + "' is already drawn at " + other.where);
            canvas = std::make_unique<Canvas>(image.width, image.height);
            images.push_back(std::move(image));
            continue;
        }
        if (!canvas) s.Fail("'" + s.keyword() + "' comes before any 'sprite'");
        PaintStatement(*canvas, s);
    }
    // No statement follows the last sprite, so it is closed here.
    finish();
    return images;
}

std::string SpriteSidecar(const SpriteImage& image) {
    // %g drops trailing zeros, so the default values give "pivot 0.5 0.5", "border 0 0 0 0" and
    // "ppu 1". Seven such numbers with their labels stay well within the buffer.
    char text[256];
    std::snprintf(text, sizeof text, "pivot %g %g\nborder %g %g %g %g\nppu %g\n", image.pivotX, image.pivotY,
                  image.border[0], image.border[1], image.border[2], image.border[3], image.ppu);
    return text;
}

std::vector<uint8_t> EncodePng(const SpriteImage& image) {
    // SDL takes a non-const pointer and the surface uses this memory without copying it, so the
    // copy must live until SDL_FreeSurface. It has to hold width * height * 4 bytes.
    std::vector<uint8_t> pixels = image.rgba;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw RecipeError(image.where + ": cannot make a surface: " + SDL_GetError());
    // A write-only stream that appends to a byte vector, so no file is needed on the way.
    std::vector<uint8_t> out;
    SDL_RWops* stream = SDL_AllocRW();
    stream->hidden.unknown.data1 = &out;
    // SDL wants plain function pointers, so the lambdas capture nothing and reach the vector
    // through data1.
    stream->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
        const auto* p = static_cast<const uint8_t*>(data);
        bytes->insert(bytes->end(), p, p + size * count);
        return count;
    };
    stream->size = [](SDL_RWops* rw) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
    };
    // The offset is ignored and the end reported, since every write appends; this suits only an
    // encoder that writes front to back.
    stream->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    // The 1 makes SDL_image close the stream, which frees it through the close function above, so
    // it must not be touched afterwards.
    const bool ok = IMG_SavePNG_RW(surface, stream, 1) == 0;
    SDL_FreeSurface(surface);
    if (!ok || out.empty()) throw RecipeError(image.where + ": cannot encode the PNG of '" + image.name + "': " + IMG_GetError());
    return out;
}

}  // namespace contentgen
