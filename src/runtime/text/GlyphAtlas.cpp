/*
 * Renders glyphs on demand into white RGBA pages held in memory and remembers where each one
 * landed. Glyph answers from its map when it can; on a miss it has the font library render the
 * bitmap, finds room on the newest page or adds one, and writes the coverage into that page's
 * alpha. The store sees those pixels only at Flush, so Flush has to follow a batch of Glyph calls
 * before their quads are drawn.
 */
#include "runtime/text/GlyphAtlas.h"

#include <algorithm>

namespace rt {
namespace {

// Blank texels between glyphs, so filtering never bleeds a neighbour in.
constexpr int kPadding = 1;

// Font id in the high 32 bits, code point in the low 32: font 2 with U+0041 gives
// 0x0000000200000041. An outlined or fallback font has its own id and so its own entries.
uint64_t KeyOf(FontId font, char32_t codepoint) { return (static_cast<uint64_t>(font.value) << 32) | codepoint; }

}  // namespace

GlyphAtlas::GlyphAtlas(FontLibrary& fonts, TextureStore& textures)
    : fonts_(fonts), textures_(textures), store_(&textures) {}

bool GlyphAtlas::Valid(const TextureStore& textures) const {
    if (&textures != store_) return false;
    // Page names are unique in the process, so a page id that now names another texture (a new
    // store at the same address) is caught too.
    for (const Page& page : pages_) {
        const TextureInfo* info = textures.Info(page.texture);
        if (!info || info->name != page.name) return false;
    }
    // An atlas without pages passes on the store's address alone.
    return true;
}

GlyphAtlas::Page& GlyphAtlas::NewPage(int minWidth, int minHeight) {
    static uint32_t serial = 0;
    // Growing pages_ can move the existing pages, so a Page pointer or reference taken before this
    // call must not be used after it.
    Page& page = pages_.emplace_back();
    page.width = std::max(kPageSize, minWidth);
    page.height = std::max(kPageSize, minHeight);
    page.name = "glyph atlas " + std::to_string(++serial);
    page.rgba.assign(static_cast<size_t>(page.width) * static_cast<size_t>(page.height) * 4, 0);
    // Transparent texels are white too; black ones would darken glyph edges when filtering blends
    // across them.
    for (size_t i = 0; i < page.rgba.size(); i += 4) page.rgba[i] = page.rgba[i + 1] = page.rgba[i + 2] = 255;
    page.texture = textures_.Create(page.name, page.width, page.height, page.rgba);
    return page;
}

bool GlyphAtlas::Place(Page& page, int w, int h, int& x, int& y) {
    // With shelfX at 1000 on a 1024 wide page, a glyph 30 wide ends at 1030, so a new shelf starts
    // below the tallest glyph of this one.
    if (page.shelfX + w > page.width) {
        page.shelfY += page.shelfHeight;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + h > page.height || w > page.width) return false;
    x = page.shelfX;
    y = page.shelfY;
    page.shelfX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

const AtlasGlyph& GlyphAtlas::Glyph(FontId font, char32_t codepoint) {
    const uint64_t key = KeyOf(font, codepoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // The entry goes in before rendering, so blanks and failures are remembered as empty glyphs
    // and not rendered again. Map elements stay put when others are added, so returned references
    // hold.
    AtlasGlyph& glyph = glyphs_[key];
    const GlyphBitmap bitmap = fonts_.Render(font, codepoint);
    if (bitmap.width <= 0 || bitmap.height <= 0) return glyph;
    const int w = bitmap.width + kPadding, h = bitmap.height + kPadding;
    int x = 0, y = 0;
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    if (!page || !Place(*page, w, h, x, y)) {
        page = &NewPage(w, h);
        // Cannot fail: the new page is empty and at least w by h.
        Place(*page, w, h, x, y);
    }
    if (!page->texture) return glyph;  // the store refused the page (logged there)
    for (int row = 0; row < bitmap.height; ++row)
        for (int col = 0; col < bitmap.width; ++col) {
            const size_t at = (static_cast<size_t>(y + row) * static_cast<size_t>(page->width) + static_cast<size_t>(x + col)) * 4;
            page->rgba[at + 3] = bitmap.alpha[static_cast<size_t>(row * bitmap.width + col)];
        }
    page->dirty = true;
    const float pw = static_cast<float>(page->width), ph = static_cast<float>(page->height);
    glyph.texture = page->texture;
    glyph.uvTopLeft = {static_cast<float>(x) / pw, static_cast<float>(y) / ph};
    glyph.uvBottomRight = {static_cast<float>(x + bitmap.width) / pw, static_cast<float>(y + bitmap.height) / ph};
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    glyph.left = bitmap.left;
    glyph.top = bitmap.top;
    return glyph;
}

void GlyphAtlas::Flush() {
    for (Page& page : pages_) {
        if (!page.dirty) continue;
        page.dirty = false;
        textures_.SetPixels(page.texture, page.rgba);
    }
}

}  // namespace rt
