// Installed fonts: family names listed and found through fontconfig, opened at a pixel size and
// style with SDL2_ttf. A family that lacks a glyph borrows it from a fallback family, so Korean,
// Japanese and Cyrillic show whatever family a label asks for. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class GlyphAtlas;
class TextureStore;

/// A font of a library at one pixel size and style; 0 is "none". Valid for the library's life.
struct FontId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(FontId, FontId) = default;
};

/// Vertical metrics in pixels (descent is negative: below the baseline).
struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int lineSkip = 0;  ///< baseline to baseline
};

/// One glyph's coverage (0..255, rows top to bottom) and where it sits relative to the pen.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0;  ///< pixels from the pen to the bitmap's left edge
    int top = 0;   ///< pixels from the baseline up to the bitmap's top edge
    std::vector<uint8_t> alpha;
};

class FontLibrary {
public:
    /// Sizes outside this range are clamped, with a warning.
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The process's library (fonts are the operating system's, not an engine's).
    static FontLibrary& Shared();

    /// Family names of the installed fonts, sorted, each once.
    const std::vector<std::string>& InstalledFontNames();
    /// The file of the family's regular face; empty when the family is not installed.
    std::string Find(std::string_view familyName);
    /// The family used for unknown names and missing glyphs: Noto Sans CJK if installed, else
    /// DejaVu Sans, else the first installed family; empty when no font is installed.
    const std::string& DefaultFamily();

    /// A cached font. An unknown family logs an error naming it (once per library) and gives
    /// the default family; bold and italic faces are synthesised when the family has none.
    /// None only when no font is installed at all.
    FontId GetFont(std::string_view familyName, int pixelSize, bool bold = false, bool italic = false);
    /// The same font drawn as an outline `pixels` wide (0: the font itself).
    FontId Outlined(FontId font, int pixels);

    FontMetrics Metrics(FontId font);
    /// `font` when it has `codepoint`, else the first fallback family at the same size and style
    /// that has it, else `font` (which draws its missing-glyph box).
    FontId ResolveGlyph(FontId font, char32_t codepoint);
    /// Horizontal advance in whole pixels.
    int Advance(FontId font, char32_t codepoint);
    /// Kerning between two glyphs of one font, in pixels.
    int Kerning(FontId font, char32_t previous, char32_t codepoint);
    /// Renders the glyph in white coverage; an empty bitmap for blanks and failures.
    GlyphBitmap Render(FontId font, char32_t codepoint);

    /// The glyph atlas kept in `textures`; made again when that store's pages are gone (a new
    /// engine), so a layout never points at another store's textures.
    GlyphAtlas& AtlasFor(TextureStore& textures);

private:
    FontId ResolveUncached(FontId font, char32_t codepoint);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
