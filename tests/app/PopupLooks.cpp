/*
 * Judges how a popup looks from its laid-out object tree instead of from a rendered picture.
 * FindLookFaults first has Collect flatten the tree into one list in draw order, with inherited
 * alpha and clip worked out, then tests pictures and labels entry by entry. A label's background
 * is rebuilt from the entries before it in that list, so the order must stay the paint order.
 * Buttons are judged last, against the whole list. Textures come from the current engine, which
 * must exist during the call; nothing is kept between calls.
 */
#include "PopupLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/render/Graphics.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RawImage.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

namespace brimtest {
namespace {

// A graphic as the canvas paints it: in draw order, with its group alpha and the screen
// rectangle its masks leave.
struct Painted {
    // Not owned: the entry is good only while the popup's tree stands unchanged.
    const rt::Graphic* graphic = nullptr;
    float alpha = 1;
    // Holds the masks of the ancestors only; a mask's own graphic is not cut by that mask.
    rt::Rect clip;
};

// The first enabled component of the type, so a switched-off group or mask has no effect on the
// walk.
template <class T>
const T* Live(const rt::GameObject& go) {
    for (rt::Component* c : go.components())
        if (auto* t = dynamic_cast<T*>(c); t && t->enabled()) return t;
    return nullptr;
}

rt::Rect ScreenRect(const rt::RectTransform& rect, const rt::Canvas& canvas) {
    rt::Vec3 corners[4];
    rect.GetWorldCorners(corners);
    // The bounds start inside out so the first corner replaces them. Taking the extremes of all
    // four corners gives an upright box even when the rectangle is turned or mirrored.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const rt::Vec3& c : corners) {
        const rt::Vec2 p = canvas.WorldToScreen(c);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return rt::Rect::MinMax(x0, y0, x1, y1);
}

// The same walk as the canvas's painting.
void Collect(const rt::Transform& t, const rt::Canvas& canvas, float alpha, rt::Rect clip, std::vector<Painted>& out) {
    const rt::GameObject& go = *t.gameObject();
    if (!go.activeInHierarchy()) return;
    // Group alphas multiply on the way down: 0.5 inside 0.5 leaves 0.25. At zero the whole branch
    // is dropped, since no child can raise it again.
    if (const auto* group = Live<rt::CanvasGroup>(go)) alpha *= group->alpha;
    if (alpha <= 0) return;
    const auto* rect = dynamic_cast<const rt::RectTransform*>(&t);
    if (!rect) return;
    const auto* mask = Live<rt::RectMask>(go);
    const auto* shaped = dynamic_cast<const rt::Mask*>(mask);
    // Without a shaped mask the cast gives null and the graphics are listed. A shaped mask that
    // hides its graphic still clips its children below.
    if (!shaped || shaped->showMaskGraphic)
        for (rt::Component* c : go.components())
            if (auto* g = dynamic_cast<rt::Graphic*>(c); g && g->enabled()) out.push_back({g, alpha, clip});
    // Narrowed only after the object's own graphics are listed, and before the children, which
    // inherit it. Listing the parent first also keeps it behind its children in the draw order.
    if (mask) clip = rt::Rect::Intersect(clip, ScreenRect(*rect, canvas));
    for (const rt::Transform* child : t.children()) Collect(*child, canvas, alpha, clip, out);
}

// Names are joined upwards and stop short of the root, so a Title in a Window under the root gives
// "Window/Title".
std::string Path(const rt::GameObject& root, const rt::GameObject& go) {
    std::string path = go.name();
    for (const rt::Transform* t = go.transform()->parent(); t && t->gameObject() != &root; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by how
// bright the eye finds it. Black gives 0 and white 1; alpha plays no part.
double Luminance(rt::Color c) {
    auto channel = [](float v) {
        const double s = std::clamp(v, 0.0f, 1.0f);
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The lower colour is taken as opaque, so the result is opaque too. White at alpha 0.25 over black
// gives a grey of 0.25.
rt::Color Over(rt::Color top, rt::Color below) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

// The sprite's pixel at (u, v) of its rectangle, v up; a sliced sprite is read in its middle.
rt::Color SpritePixel(const rt::Sprite& sprite, float u, float v) {
    const rt::TextureStore& textures = rt::Engine::Current().graphics().textures();
    const rt::TextureInfo* info = textures.Info(sprite.texture);
    const std::vector<uint8_t>& pixels = textures.Pixels(sprite.texture);
    // White leaves the image's own colour unchanged when multiplied in, so unreadable pixels count
    // as a plain box.
    if (!info || pixels.empty()) return rt::Color::White();
    const int x = std::clamp(static_cast<int>(sprite.rect.x + u * sprite.rect.width), 0, info->width - 1);
    const int yUp = std::clamp(static_cast<int>(sprite.rect.y + v * sprite.rect.height), 0, info->height - 1);
    // Rows are stored from the top while the sprite counts from the bottom: in a texture 64 high,
    // yUp 0 reads row 63. Each pixel takes four bytes.
    const size_t at = (static_cast<size_t>(info->height - 1 - yUp) * info->width + x) * 4;
    if (at + 3 >= pixels.size()) return rt::Color::White();
    return {pixels[at] / 255.0f, pixels[at + 1] / 255.0f, pixels[at + 2] / 255.0f, pixels[at + 3] / 255.0f};
}

// What the image paints at a screen point, or nothing when the point is off it.
std::optional<rt::Color> ImageColourAt(const Painted& p, const rt::Canvas& canvas, rt::Vec2 at) {
    const auto* image = dynamic_cast<const rt::Image*>(p.graphic);
    const auto* raw = dynamic_cast<const rt::RawImage*>(p.graphic);
    // Other graphics, labels among them, never count as background.
    if (!image && !raw) return std::nullopt;
    const rt::Rect r = ScreenRect(*p.graphic->rectTransform(), canvas);
    // The size test must come before the divisions below.
    if (!r.Contains(at) || !p.clip.Contains(at) || r.width <= 0 || r.height <= 0) return std::nullopt;
    rt::Color c = p.graphic->color * p.graphic->tint();
    if (image && image->activeSprite()) {
        const bool sliced = image->type == rt::Image::Type::Sliced;
        c = c * SpritePixel(*image->activeSprite(), sliced ? 0.5f : (at.x - r.x) / r.width, sliced ? 0.5f : (at.y - r.y) / r.height);
    }
    c.a *= p.alpha;
    return c;
}

// Case matters and any part of the name will do: "IconBack" matches, "Image" does not.
bool NamesAPicture(const std::string& name) {
    for (const char* word : {"Icon", "icon", "Img", "Picture", "Thumb", "Portrait", "Sprite"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

bool IsPainted(const rt::Graphic* g, const std::vector<Painted>& painted) {
    return std::any_of(painted.begin(), painted.end(), [g](const Painted& p) { return p.graphic == g && p.graphic->color.a * p.alpha > 0.05f; });
}

// A button the player can see says what it does: a label, an icon, or a face drawn for it (a
// close cross). A plain button face alone does not.
bool ShowsWhatItDoes(const rt::Button& button, const std::vector<Painted>& painted, const rt::Canvas& canvas) {
    // The button's target graphic wins over the first graphic on its object. A face that is not an
    // Image becomes null in the cast, and the button is then not judged.
    const auto* face = dynamic_cast<const rt::Image*>(button.targetGraphic ? button.targetGraphic.Get()
                                                                           : button.gameObject()->GetComponent<rt::Graphic>());
    if (!face || !IsPainted(face, painted)) return true;  // an invisible catcher of taps
    // A dim that closes the popup when tapped is the screen itself, not a button to read.
    const rt::Rect r = ScreenRect(*face->rectTransform(), canvas), screen = ScreenRect(*canvas.rectTransform(), canvas);
    if (r.width * r.height >= 0.8f * screen.width * screen.height) return true;
    // Sprites with the "ui_button_" prefix are plain faces that need a label or icon; any other
    // sprite speaks for itself, and the close button is the one exception within the prefix.
    if (face->activeSprite() && !face->activeSprite()->name.starts_with("ui_button_")) return true;
    if (face->activeSprite() && face->activeSprite()->name == "ui_button_close") return true;
    for (const rt::Graphic* g : button.gameObject()->GetComponentsInChildren<rt::Graphic>(false)) {
        // The search also returns the face itself, which must not serve as its own icon.
        if (g == face || !IsPainted(g, painted)) continue;
        if (const auto* text = dynamic_cast<const rt::Text*>(g); text && text->text().find_first_not_of(" ") != std::string::npos) return true;
        if (const auto* image = dynamic_cast<const rt::Image*>(g); image && image->activeSprite()) return true;
    }
    return false;
}

// The format must use exactly two floating-point fields; longer output is cut to the buffer.
std::string Format(const char* format, double a, double b) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

}  // namespace

rt::Rect OnScreen(const rt::RectTransform& rect) {
    const rt::Canvas* canvas = rect.rootCanvas();
    return canvas ? ScreenRect(rect, *canvas) : rt::Rect{};
}

rt::Rect InkOnScreen(const rt::Text& text) {
    const rt::Canvas* canvas = text.rectTransform()->rootCanvas();
    const rt::TextLayout& layout = text.Layout();
    // Without glyphs the inside-out starting bounds would be returned as a rectangle.
    if (!canvas || layout.glyphs.empty()) return {};
    const rt::Rect box = text.rectTransform()->rect();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const rt::GlyphQuad& g : layout.glyphs)
        for (const rt::Vec2 corner : {rt::Vec2{g.rect.x, g.rect.y}, rt::Vec2{g.rect.xMax(), g.rect.yMax()}}) {
            // Glyph rectangles are measured from the box's corner, so its origin is added before
            // the point leaves local space.
            const rt::Vec2 p = canvas->WorldToScreen(text.transform()->TransformPoint({box.x + corner.x, box.y + corner.y, 0}));
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    return rt::Rect::MinMax(x0, y0, x1, y1);
}

// The order of the colours does not matter. Black against white gives 1.05 / 0.05 = 21, and equal
// colours give 1. Alpha is ignored, so callers blend first.
double ContrastRatio(rt::Color a, rt::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string FoundFault::key() const {
    // Indexed by the value of LookFault, so both lists must keep the same order and length.
    static const char* const kWords[] = {"no text", "overflows", "too small", "faint", "no picture", "unlabelled"};
    return where + ": " + kWords[static_cast<int>(kind)];
}

std::vector<FoundFault> FindLookFaults(const rt::GameObject& root, const rt::Canvas& canvas) {
    std::vector<Painted> painted;
    // The walk starts with full alpha and a practically endless clip, so groups and masks above
    // the root are not counted.
    Collect(*root.transform(), canvas, 1, {-1e9f, -1e9f, 2e9f, 2e9f}, painted);
    const rt::TextureId placeholder = rt::Engine::Current().graphics().textures().Placeholder();

    std::vector<FoundFault> faults;
    // Set only by a label that passes the visibility test and holds more than blanks;
    // scrolled-away or faded text does not count.
    bool saysSomething = false;
    for (size_t i = 0; i < painted.size(); ++i) {
        const Painted& p = painted[i];
        const rt::GameObject& go = *p.graphic->gameObject();
        const std::string where = Path(root, go);
        const rt::Rect onScreen = ScreenRect(*p.graphic->rectTransform(), canvas);
        if (!onScreen.Overlaps(p.clip) || p.graphic->color.a * p.alpha <= 0.05f) continue;  // scrolled away, or unseen

        if (const auto* image = dynamic_cast<const rt::Image*>(p.graphic)) {
            const rt::SpriteRef& sprite = image->activeSprite();
            if (sprite && sprite->texture == placeholder) faults.push_back({where, LookFault::NoPicture, "the missing-picture checker"});
            else if (!sprite && NamesAPicture(go.name())) faults.push_back({where, LookFault::NoPicture, "a plain box"});
            continue;
        }
        if (const auto* raw = dynamic_cast<const rt::RawImage*>(p.graphic)) {
            if (!raw->texture) faults.push_back({where, LookFault::NoPicture, "a plain box"});
            continue;
        }
        const auto* text = dynamic_cast<const rt::Text*>(p.graphic);
        if (!text) continue;
        const rt::TextLayout& layout = text->Layout();
        if (layout.plainText.find_first_not_of(" \t\n") == std::string::npos) continue;
        saysSomething = true;
        const std::string label = "\"" + layout.plainText.substr(0, 40) + "\"";

        // A font size of 24 at scale 0.4 gives 9.6 and is reported. The small margin in the test
        // keeps rounding from failing a label of exactly 12.
        const float pixels = text->fontSize * std::abs(text->transform()->lossyScale().y);
        if (pixels + 0.01f < kSmallestTextPixels)
            faults.push_back({where, LookFault::TooSmall, label + Format(" %.1f px, below %.0f", pixels, kSmallestTextPixels)});

        const rt::Rect box = text->rectTransform()->rect();
        // In the box's own units, not screen pixels. At font size 20 a glyph may stand 5 units
        // above or below the box.
        const float slackX = 2, slackY = 0.25f * text->fontSize;
        // Lines left out for lack of room count as spilling even when the glyphs that remain fit.
        bool spills = layout.visibleLineCount < layout.lineCount;
        for (const rt::GlyphQuad& g : layout.glyphs)
            spills = spills || g.rect.x < -slackX || g.rect.xMax() > box.width + slackX || g.rect.y < -slackY ||
                     g.rect.yMax() > box.height + slackY;
        if (spills) faults.push_back({where, LookFault::Overflows, label + Format(" in its %.0f x %.0f box", box.width, box.height)});

        // Each glyph against what is painted behind its middle, over the grey of a dimmed screen.
        double least = 21;
        for (const rt::GlyphQuad& g : layout.glyphs) {
            const rt::Vec3 world = text->transform()->TransformPoint({box.x + g.rect.center().x, box.y + g.rect.center().y, 0});
            const rt::Vec2 at = canvas.WorldToScreen(world);
            rt::Color behind{0.3f, 0.3f, 0.3f, 1};
            // Only earlier entries lie behind the label, and they are blended from the back to the
            // front.
            for (size_t j = 0; j < i; ++j)
                if (const std::optional<rt::Color> c = ImageColourAt(painted[j], canvas, at)) behind = Over(*c, behind);
            rt::Color ink = g.color * text->tint();
            ink.a *= p.alpha;
            // Blending first makes transparency cost contrast: white on the bare 0.3 grey gives
            // about 8.5:1, but at half alpha only about 3.5:1, below the limit.
            const rt::Color shown = Over(ink, behind);
            double ratio = ContrastRatio(shown, behind);
            // An outline a pixel wide or more is the edge the eye reads.
            if (text->outline * std::abs(text->transform()->lossyScale().x) >= 1)
                ratio = std::max(ratio, ContrastRatio(shown, Over(text->outlineColor, behind)));
            least = std::min(least, ratio);
        }
        if (least < kLeastContrast)
            faults.push_back({where, LookFault::FaintText, label + Format(" %.2f:1, below %.1f:1", least, kLeastContrast)});
    }
    for (const rt::Button* button : root.GetComponentsInChildren<rt::Button>(false))
        if (!ShowsWhatItDoes(*button, painted, canvas))
            faults.push_back({Path(root, *button->gameObject()), LookFault::UnlabelledButton, "a button without a label or icon"});
    // Put at the front so that the fault of the whole popup heads the list; its empty path stands
    // for the popup itself.
    if (!saysSomething) faults.insert(faults.begin(), {"", LookFault::NoText, "shows no text at all"});
    return faults;
}

}  // namespace brimtest
