// Pixel images known to the engine: loaded from PNG files, made from pixels (text, snapshots),
// or rendered into by a camera. Pixels stay on the CPU; a window backend uploads them on use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rt {

/// Names a texture of the engine's store; 0 is "none". Ids are never reused.
struct TextureId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(TextureId, TextureId) = default;
};

struct TextureInfo {
    int width = 0;
    int height = 0;
    bool renderTarget = false;
    uint32_t version = 0;  ///< rises each time the pixels change, so uploads can be refreshed
    std::string name;
};

class TextureStore {
public:
    TextureStore();
    ~TextureStore();

    /// Loads a PNG file; logs and returns none when it cannot be read.
    TextureId Load(const std::filesystem::path& file);
    /// A texture of `width` x `height` RGBA pixels, rows top to bottom.
    TextureId Create(std::string name, int width, int height, std::vector<uint8_t> rgba);
    /// A texture that cameras render into, cleared to transparent.
    TextureId CreateRenderTarget(std::string name, int width, int height);
    void SetPixels(TextureId id, std::vector<uint8_t> rgba);
    void Release(TextureId id);

    const TextureInfo* Info(TextureId id) const;
    /// RGBA bytes, rows top to bottom; empty for unknown ids.
    const std::vector<uint8_t>& Pixels(TextureId id) const;
    /// A 1 x 1 white texture, the source of untextured shapes.
    TextureId White() const { return white_; }
    /// A visible checker shown in place of a missing image.
    TextureId Placeholder() const { return placeholder_; }
    size_t Count() const;

private:
    struct Entry {
        TextureInfo info;
        std::vector<uint8_t> pixels;
        bool live = false;
    };
    Entry* Find(TextureId id);
    const Entry* Find(TextureId id) const;

    std::vector<Entry> entries_;  // index = id - 1
    TextureId white_;
    TextureId placeholder_;
};

}  // namespace rt
