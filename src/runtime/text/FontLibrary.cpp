/*
 * Turns a family name, size and style into an opened SDL_ttf font, then measures glyphs and
 * renders them to trimmed alpha bitmaps. A request passes from the asked name to an installed
 * family, to the fontconfig face that fits, to a font whose id is its place in the list plus one.
 * Answers are kept in maps, failed openings included, so repeated requests stay cheap and quiet.
 * Opening a font can move the font list, so a Font pointer must be fetched again after any call to
 * Open.
 */
#include "runtime/text/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>

#include "runtime/Log.h"
#include "runtime/text/GlyphAtlas.h"

namespace rt {
namespace {

// Families tried, in order, for unknown names and missing glyphs: one Noto Sans CJK family
// draws all the game's languages; DejaVu Sans is the fallback the setup also installs.
constexpr std::string_view kDefaultFamilies[] = {"Noto Sans CJK KR", "Noto Sans CJK JP", "DejaVu Sans"};
// Each outline width opens a font of its own, so this also limits a plain font to 16 outlined
// variants.
constexpr int kMaxOutline = 16;

// Changes only ASCII letters, so the bytes of multi-byte UTF-8 characters pass through untouched
// and the result does not depend on the locale.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

// Owns the fontconfig configuration, the SDL_ttf start-up, the open fonts and the caches over
// them. Both libraries are started on first need.
struct FontLibrary::Impl {
    // Where a face lives on disk, and the weight and slant it really has, which may fall short of
    // what was asked.
    struct Face {
        std::string path;
        int index = 0;
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
    };
    using Key = std::tuple<std::string, int, bool, bool, int>;  // family, size, bold, italic, outline
    // One opened face at one size, style and outline. The TTF_Font is closed by Impl's destructor,
    // not by this struct, so the list can move its entries freely.
    struct Font {
        TTF_Font* ttf = nullptr;
        Key key;
        FontMetrics metrics;
        int outline = 0;
        int baselineRow = 0;  // of rendered glyph surfaces, from the top
        // Set before the search for fallbacks starts, so the search runs once per font even if it
        // finds none.
        bool fallbacksKnown = false;
        std::vector<FontId> fallbacks;
        std::map<int, FontId> outlines;  // by width, so layouts skip the name look-up
    };

    // The order matters: the atlas was built on this library and goes while the fonts are still
    // open, and the fonts must be closed before TTF_Quit shuts down the library they belong to.
    ~Impl() {
        atlas.reset();
        for (Font& f : fonts)
            if (f.ttf) TTF_CloseFont(f.ttf);
        if (ttfStarted) TTF_Quit();
        if (config) FcConfigDestroy(config);
    }

    // Tries once and remembers a failure, so a broken SDL_ttf is logged a single time rather than
    // for every font asked for.
    bool StartTtf() {
        if (!ttfStarted && !ttfFailed) {
            if (TTF_Init() == 0) {
                ttfStarted = true;
            } else {
                ttfFailed = true;
                LogError(std::string("fonts: SDL_ttf failed to start: ") + TTF_GetError());
            }
        }
        return ttfStarted;
    }

    // The caller borrows the configuration; the destructor releases it. Null after a failed load,
    // which is not tried again.
    FcConfig* Config() {
        if (!config && !configFailed) {
            config = FcInitLoadConfigAndFonts();
            if (!config) {
                configFailed = true;
                LogError("fonts: fontconfig found no configuration");
            }
        }
        return config;
    }

    // The installed scalable families, sorted and without duplicates. The list is read once, so
    // fonts installed while the program runs do not appear.
    const std::vector<std::string>& Names() {
        if (names) return *names;
        // Filled in before fontconfig is asked, so a missing configuration leaves an empty list
        // that later calls return at once.
        names.emplace();
        FcConfig* fc = Config();
        if (!fc) return *names;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* set = FcFontList(fc, pattern, objects);
        std::set<std::string> unique;
        if (set) {
            for (int i = 0; i < set->nfont; ++i) {
                FcChar8* family = nullptr;
                // A font can carry several family names, for instance one per language; all are
                // listed, so any of them can be asked for.
                for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
                    unique.insert(reinterpret_cast<const char*>(family));
            }
            FcFontSetDestroy(set);
        }
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        // The set has copied the strings, so the fontconfig objects they came from may already be
        // gone.
        names->assign(unique.begin(), unique.end());
        return *names;
    }

    // The installed spelling of a family name, matched without regard to ASCII case.
    std::string Installed(std::string_view family) {
        const std::string wanted = Lower(family);
        for (const std::string& name : Names())
            if (Lower(name) == wanted) return name;
        return {};
    }

    // The first of the preferred families that is installed, else the first installed name in
    // sorted order, else an empty string. The choice is made once and kept.
    const std::string& Default() {
        if (defaultFamily) return *defaultFamily;
        defaultFamily.emplace();
        for (std::string_view candidate : kDefaultFamilies) {
            std::string name = Installed(candidate);
            if (!name.empty()) {
                *defaultFamily = name;
                return *defaultFamily;
            }
        }
        if (!Names().empty()) *defaultFamily = Names().front();
        return *defaultFamily;
    }

    // The face of an installed family closest to the style; fontconfig may only return a
    // face of that family, which the caller made sure is installed.
    std::optional<Face> Match(const std::string& family, bool bold, bool italic) {
        FcConfig* fc = Config();
        if (!fc) return std::nullopt;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        // FcFontMatch expects a pattern that has been through both substitutions, first the user's
        // configuration rules and then the defaults for whatever is still unset.
        FcConfigSubstitute(fc, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // This returns the nearest font it can find, even from another family, which is why the
        // names of the result are compared with the request below.
        FcPattern* match = FcFontMatch(fc, pattern, &result);
        FcPatternDestroy(pattern);
        if (!match) return std::nullopt;
        std::optional<Face> face;
        FcChar8* file = nullptr;
        bool sameFamily = false;
        FcChar8* name = nullptr;
        for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &name) == FcResultMatch; ++n)
            if (Lower(reinterpret_cast<const char*>(name)) == Lower(family)) sameFamily = true;
        if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            face.emplace();
            // The string belongs to the match, so it is copied before the match is destroyed.
            face->path = reinterpret_cast<const char*>(file);
            FcPatternGetInteger(match, FC_INDEX, 0, &face->index);
            FcPatternGetInteger(match, FC_WEIGHT, 0, &face->weight);
            FcPatternGetInteger(match, FC_SLANT, 0, &face->slant);
        }
        FcPatternDestroy(match);
        return face;
    }

    // Returns the font for a key, opening it the first time. The key must not refer into the fonts
    // list: emplace_back may move that list while the key is still being read, so callers pass a
    // copy.
    FontId Open(const Key& key) {
        if (auto it = byKey.find(key); it != byKey.end()) return it->second;
        const auto& [family, size, bold, italic, outline] = key;
        FontId id;
        if (StartTtf()) {
            if (std::optional<Face> face = Match(family, bold, italic)) {
                TTF_Font* ttf = TTF_OpenFontIndex(face->path.c_str(), size, face->index);
                if (ttf) {
                    // Styles the family has no face for are synthesised by the renderer.
                    int style = TTF_STYLE_NORMAL;
                    // Bold is synthesised only when the face found is lighter than demibold, as
                    // emboldening a face that is already heavy would thicken it twice.
                    if (bold && face->weight < FC_WEIGHT_DEMIBOLD) style |= TTF_STYLE_BOLD;
                    if (italic && face->slant == FC_SLANT_ROMAN) style |= TTF_STYLE_ITALIC;
                    TTF_SetFontStyle(ttf, style);
                    if (outline > 0) TTF_SetFontOutline(ttf, outline);
                    Font& f = fonts.emplace_back();
                    f.ttf = ttf;
                    f.key = key;
                    f.outline = outline;
                    // An outline raises SDL_ttf's ascent by twice its width and puts the
                    // baseline one width below the plain font's.
                    f.baselineRow = TTF_FontAscent(ttf) - outline;
                    // With a plain ascent of 20 and an outline of 2, SDL_ttf reports 24: the
                    // baseline row is 24 - 2 = 22, and the ascent kept is 24 - 4 = 20, the same as
                    // the plain font's.
                    f.metrics = {TTF_FontAscent(ttf) - 2 * outline, TTF_FontDescent(ttf), TTF_FontLineSkip(ttf)};
                    // Taken after the append, so the first font gets id 1 and 0 stays free to mean
                    // no font.
                    id = {static_cast<uint32_t>(fonts.size())};
                } else {
                    LogError("fonts: cannot open '" + face->path + "': " + TTF_GetError());
                }
            } else {
                LogError("fonts: no face found for installed family '" + family + "'");
            }
        }
        // A failure is stored too, as an empty id, so a font that cannot be opened is not read and
        // logged again.
        byKey.emplace(key, id);
        return id;
    }

    // Null for id 0 and for ids past the end. The pointer holds only until the next font is
    // opened.
    Font* Get(FontId id) { return id.value == 0 || id.value > fonts.size() ? nullptr : &fonts[id.value - 1]; }

    std::optional<std::vector<std::string>> names;
    std::optional<std::string> defaultFamily;
    std::map<std::string, std::string> families;  // asked name (lower case) -> family used
    std::vector<Font> fonts;                      // index = id - 1
    std::map<Key, FontId> byKey;
    // Per font id and code point: SDL_ttf's own glyph cache is small, and a miss reads the
    // font file again.
    std::unordered_map<uint64_t, int> advances;
    std::unordered_map<uint64_t, FontId> resolved;
    std::unordered_map<uint64_t, int> kerning;  // font id and a pair of code points
    std::unique_ptr<GlyphAtlas> atlas;
    FcConfig* config = nullptr;
    bool configFailed = false;
    bool ttfStarted = false;
    bool ttfFailed = false;
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {}
FontLibrary::~FontLibrary() = default;

FontLibrary& FontLibrary::Shared() {
    // Built on the first call and destroyed at program exit, which is when the fonts are closed.
    static FontLibrary library;
    return library;
}

const std::vector<std::string>& FontLibrary::InstalledFontNames() { return impl_->Names(); }

// The path of the regular, upright face of a family, or an empty string when the family is not
// installed or has no match. Nothing is opened.
std::string FontLibrary::Find(std::string_view familyName) {
    const std::string family = impl_->Installed(familyName);
    if (family.empty()) return {};
    const std::optional<Impl::Face> face = impl_->Match(family, false, false);
    return face ? face->path : std::string();
}

const std::string& FontLibrary::DefaultFamily() { return impl_->Default(); }

// Resolves the name to an installed family once, then opens that family at the size and style
// asked for. Returns an empty id only when no font is installed or neither the family nor the
// default can be opened.
FontId FontLibrary::GetFont(std::string_view familyName, int pixelSize, bool bold, bool italic) {
    if (pixelSize < kMinPixelSize || pixelSize > kMaxPixelSize) {
        LogWarning("fonts: size " + std::to_string(pixelSize) + " clamped to " + std::to_string(kMinPixelSize) +
                   ".." + std::to_string(kMaxPixelSize));
        pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    }
    // Names that differ only in ASCII case share one entry, so a missing family is reported once
    // however it is spelled.
    const std::string asked = Lower(familyName);
    auto it = impl_->families.find(asked);
    if (it == impl_->families.end()) {
        std::string family = familyName.empty() ? impl_->Default() : impl_->Installed(familyName);
        if (family.empty() && !familyName.empty()) {
            family = impl_->Default();
            LogError("fonts: family '" + std::string(familyName) + "' is not installed; using '" + family + "'");
        }
        if (family.empty()) LogError("fonts: no font is installed");
        // An empty family is stored as well, which keeps the error about having no fonts from
        // repeating for this name.
        it = impl_->families.emplace(asked, family).first;
    }
    if (it->second.empty()) return {};
    FontId id = impl_->Open({it->second, pixelSize, bold, italic, 0});
    // A face that fails to open is replaced by the default family once.
    if (!id && it->second != impl_->Default() && !impl_->Default().empty()) {
        // The entry itself is rewritten, so from here on this name goes straight to the default
        // family at every size and style.
        it->second = impl_->Default();
        id = impl_->Open({it->second, pixelSize, bold, italic, 0});
    }
    return id;
}

// The same font with an outline of the given width. A width of zero or less, or an unknown id,
// gives the font back unchanged.
FontId FontLibrary::Outlined(FontId font, int pixels) {
    const Impl::Font* f = impl_->Get(font);
    if (!f || pixels <= 0) return font;
    pixels = std::min(pixels, kMaxOutline);
    if (auto it = f->outlines.find(pixels); it != f->outlines.end()) return it->second;
    // Copied because Open may move the font this key sits in. The width is replaced, not added:
    // asking for 4 on a font already outlined by 2 gives 4.
    Impl::Key key = f->key;
    std::get<4>(key) = pixels;
    FontId id = impl_->Open(key);
    // When the outlined variant cannot be opened the font itself stands in, and that answer is
    // remembered too.
    if (!id) id = font;
    impl_->Get(font)->outlines.emplace(pixels, id);  // Open may have moved the font list
    return id;
}

FontMetrics FontLibrary::Metrics(FontId font) {
    const Impl::Font* f = impl_->Get(font);
    return f ? f->metrics : FontMetrics{};
}

// The font to draw a code point with: the given one if it has the glyph, else the first fallback
// that does, else the given one again.
FontId FontLibrary::ResolveGlyph(FontId font, char32_t codepoint) {
    // The font id fills the upper 32 bits and the code point the lower 32, so two different pairs
    // cannot share a key.
    const uint64_t key = (static_cast<uint64_t>(font.value) << 32) | codepoint;
    if (auto it = impl_->resolved.find(key); it != impl_->resolved.end()) return it->second;
    const FontId id = ResolveUncached(font, codepoint);
    impl_->resolved.emplace(key, id);
    return id;
}

FontId FontLibrary::ResolveUncached(FontId font, char32_t codepoint) {
    Impl::Font* f = impl_->Get(font);
    if (!f || TTF_GlyphIsProvided32(f->ttf, codepoint)) return font;
    if (!f->fallbacksKnown) {
        f->fallbacksKnown = true;
        const Impl::Key key = f->key;
        std::vector<std::string> families;
        families.push_back(impl_->Default());
        for (std::string_view candidate : kDefaultFamilies) families.push_back(impl_->Installed(candidate));
        std::vector<FontId> fallbacks;
        for (const std::string& family : families) {
            // The font's own family has already been found to lack the glyph, so it is no use as a
            // fallback.
            if (family.empty() || family == std::get<0>(key)) continue;
            // Only the family changes; size, style and outline carry over, so a borrowed glyph
            // matches the text around it.
            Impl::Key k = key;
            std::get<0>(k) = family;
            const FontId id = impl_->Open(k);
            // The default family is usually one of the candidates too, so the same id can turn up
            // twice and is kept once.
            if (id && std::find(fallbacks.begin(), fallbacks.end(), id) == fallbacks.end()) fallbacks.push_back(id);
        }
        impl_->Get(font)->fallbacks = std::move(fallbacks);  // Open may have moved the font list
    }
    for (FontId id : impl_->Get(font)->fallbacks)
        if (TTF_GlyphIsProvided32(impl_->Get(id)->ttf, codepoint)) return id;
    return font;
}

int FontLibrary::Advance(FontId font, char32_t codepoint) {
    const Impl::Font* f = impl_->Get(font);
    if (!f) return 0;
    const uint64_t key = (static_cast<uint64_t>(font.value) << 32) | codepoint;
    if (auto it = impl_->advances.find(key); it != impl_->advances.end()) return it->second;
    int advance = 0;
    // A code point that cannot be measured counts as zero wide, and that is cached like any other
    // width.
    if (TTF_GlyphMetrics32(f->ttf, codepoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
    impl_->advances.emplace(key, advance);
    return advance;
}

int FontLibrary::Kerning(FontId font, char32_t previous, char32_t codepoint) {
    const Impl::Font* f = impl_->Get(font);
    // Code points beyond Unicode's last would spill into the neighbouring bits of the key below;
    // 0x10FFFF itself fits in 21 bits.
    if (!f || previous > 0x10FFFF || codepoint > 0x10FFFF) return 0;
    // 21 bits per code point leave 22 for the font id.
    const uint64_t key = (static_cast<uint64_t>(font.value) << 42) | (static_cast<uint64_t>(previous) << 21) | codepoint;
    if (auto it = impl_->kerning.find(key); it != impl_->kerning.end()) return it->second;
    const int kern = TTF_GetFontKerningSizeGlyphs32(f->ttf, previous, codepoint);
    impl_->kerning.emplace(key, kern);
    return kern;
}

// Draws one glyph and trims it to the pixels it covers. The bitmap stays empty for an unknown
// font, a failed rendering or a glyph without ink, such as a space.
GlyphBitmap FontLibrary::Render(FontId font, char32_t codepoint) {
    GlyphBitmap out;
    const Impl::Font* f = impl_->Get(font);
    if (!f) return out;
    int minX = 0;
    TTF_GlyphMetrics32(f->ttf, codepoint, &minX, nullptr, nullptr, nullptr, nullptr);
    // Drawn in opaque white because only the alpha is kept; colour is left to whoever draws the
    // bitmap.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(f->ttf, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return out;
    // In this format the bytes in memory run red, green, blue, alpha on any platform, which is
    // what lets alphaAt read offset 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return out;
    const auto alphaAt = [&](int x, int y) {
        // Rows are stepped by pitch, as a surface may pad them beyond four bytes per pixel.
        return static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    };
    // The box starts inside out, so the first covered pixel sets all four sides, and x1 still at
    // -1 means no pixel was covered.
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 >= 0) {
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        out.alpha.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.alpha[static_cast<size_t>(y * out.width + x)] = alphaAt(x0 + x, y0 + y);
        // SDL_ttf puts the pen at x = outline (+ the overhang of a glyph reaching left of the
        // pen) and the baseline at the font's ascent less the outline.
        const int penX = f->outline + std::max(0, -minX);
        // Offset from the pen to the first kept column: with no outline, minX = -3 and x0 = 0,
        // penX is 3 and left is -3, so the glyph reaches back over the pen.
        out.left = x0 - penX;
        // Counted upwards from the baseline: a baseline at row 22 and a first covered row of 6
        // give 16.
        out.top = f->baselineRow - y0;
    }
    SDL_FreeSurface(rgba);
    return out;
}

// One atlas is kept at a time and rebuilt when it is no longer valid for the given textures, so a
// reference from an earlier call may not outlive the next one.
GlyphAtlas& FontLibrary::AtlasFor(TextureStore& textures) {
    if (!impl_->atlas || !impl_->atlas->Valid(textures)) impl_->atlas = std::make_unique<GlyphAtlas>(*this, textures);
    return *impl_->atlas;
}

}  // namespace rt
