/*
 * Holds images as RGBA bytes in a list and hands out ids that are the list index plus one. Files,
 * raw pixels and render targets all enter through Create, which checks that size and byte count
 * agree. Lookups go through Find, so a released id and an unknown one behave alike. Entries stay
 * in the list after release, which keeps a later image from getting an old id.
 */
#include "runtime/render/Texture.h"

#include <SDL_image.h>

#include "runtime/Log.h"

namespace rt {
namespace {

std::vector<uint8_t> Checker(int size) {
    std::vector<uint8_t> px(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Cells are 4 pixels wide: (0, 0) is magenta, (4, 0) black, (4, 4) magenta again.
            const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            uint8_t* p = &px[static_cast<size_t>((y * size + x) * 4)];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    return px;
}

}  // namespace

TextureStore::TextureStore() {
    white_ = Create("white", 1, 1, {255, 255, 255, 255});
    placeholder_ = Create("placeholder", 16, 16, Checker(16));
}

TextureStore::~TextureStore() = default;

TextureStore::Entry* TextureStore::Find(TextureId id) {
    // Ids start at 1: with 3 entries, 1 to 3 are in range, while 0 and 4 give null.
    if (id.value == 0 || id.value > entries_.size()) return nullptr;
    Entry& e = entries_[id.value - 1];
    return e.live ? &e : nullptr;
}

const TextureStore::Entry* TextureStore::Find(TextureId id) const { return const_cast<TextureStore*>(this)->Find(id); }

TextureId TextureStore::Create(std::string name, int width, int height, std::vector<uint8_t> rgba) {
    // Widening before the multiplication keeps large sizes from overflowing int; a 2 x 2 image
    // needs 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        LogError("texture '" + name + "' has a bad size or pixel count");
        return {};
    }
    Entry e;
    e.info = {width, height, false, 1, std::move(name)};
    e.pixels = std::move(rgba);
    e.live = true;
    entries_.push_back(std::move(e));
    return {static_cast<uint32_t>(entries_.size())};
}

TextureId TextureStore::CreateRenderTarget(std::string name, int width, int height) {
    TextureId id = Create(std::move(name), width, height,
                          std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0));
    if (Entry* e = Find(id)) e->info.renderTarget = true;
    return id;
}

TextureId TextureStore::Load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        LogError("cannot read image '" + file.string() + "': " + IMG_GetError());
        return {};
    }
    // SDL names packed formats from the high bits down, so on a little-endian machine this one
    // lies in memory as R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        LogError("cannot convert image '" + file.string() + "': " + SDL_GetError());
        return {};
    }
    std::vector<uint8_t> px(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y) {
        // Surface rows may end in padding, so the source steps by pitch while the packed copy
        // steps by w * 4.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, px.begin() + static_cast<ptrdiff_t>(y) * rgba->w * 4);
    }
    const int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    return Create(file.stem().string(), w, h, std::move(px));
}

void TextureStore::SetPixels(TextureId id, std::vector<uint8_t> rgba) {
    Entry* e = Find(id);
    if (!e || rgba.size() != e->pixels.size()) {
        LogError("texture pixels do not match its size");
        return;
    }
    e->pixels = std::move(rgba);
    ++e->info.version;
}

void TextureStore::Release(TextureId id) {
    // The two built-in textures stay live because White() and Placeholder() keep handing out their
    // ids.
    if (id == white_ || id == placeholder_) return;
    if (Entry* e = Find(id)) {
        e->live = false;
        e->pixels = {};
    }
}

const TextureInfo* TextureStore::Info(TextureId id) const {
    const Entry* e = Find(id);
    return e ? &e->info : nullptr;
}

const std::vector<uint8_t>& TextureStore::Pixels(TextureId id) const {
    // Static, so the returned reference outlives the call.
    static const std::vector<uint8_t> kNone;
    const Entry* e = Find(id);
    return e ? e->pixels : kNone;
}

size_t TextureStore::Count() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.live ? 1 : 0;
    return n;
}

}  // namespace rt
