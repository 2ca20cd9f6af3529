// Glyphs rendered once per font and code point into atlas pages of the texture store: white
// with coverage in alpha, so a quad's vertex colour tints them. A full page is never resized
// (laid-out quads keep their uvs); a new page is added instead.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Math.h"
#include "runtime/render/Texture.h"
#include "runtime/text/FontLibrary.h"

namespace rt {

/// Where one glyph is kept and how it sits on the pen; texture none for blanks (spaces).
struct AtlasGlyph {
    TextureId texture;
    Vec2 uvTopLeft, uvBottomRight;  ///< v = 0 is the page's top row
    int width = 0, height = 0;
    int left = 0, top = 0;  ///< see GlyphBitmap
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    GlyphAtlas(FontLibrary& fonts, TextureStore& textures);

    /// The glyph, rendered into a page on first use.
    const AtlasGlyph& Glyph(FontId font, char32_t codepoint);
    /// Hands the pixels of pages that gained glyphs to the store (one upload per page).
    void Flush();

    size_t PageCount() const { return pages_.size(); }
    /// False when a page was released or belongs to another store (the store was replaced).
    bool Valid(const TextureStore& textures) const;

private:
    struct Page {
        TextureId texture;
        std::string name;
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;  // shelf packing: rows of glyphs
        bool dirty = false;
    };
    bool Place(Page& page, int w, int h, int& x, int& y);
    Page& NewPage(int minWidth, int minHeight);

    FontLibrary& fonts_;
    TextureStore& textures_;
    const TextureStore* store_;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;  // key: font id and code point
};

}  // namespace rt
