// What one frame draws: passes (the screen or a render texture), each a list of textured
// triangle runs in pixels (origin at the lower left, y up). The headless backend keeps it so
// tests can ask what is shown, where, and with which text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Color.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/render/Texture.h"

namespace rt {

struct Vertex {
    Vec2 position;  ///< pixels of the pass's target
    Color color;
    Vec2 uv;        ///< 0..1, v from the texture's top row
};

struct DrawCommand {
    TextureId texture;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    std::optional<Rect> clip;  ///< pixels; nothing outside it is drawn
    // What the command shows, for tests and debugging.
    ObjectId source;
    std::string objectName;
    std::string text;  ///< the string drawn, for text
    Rect bounds;       ///< pixels covered, before clipping
};

struct DrawPass {
    TextureId target;  ///< none: the screen
    int width = 0, height = 0;
    std::optional<Color> clearColor;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand> commands;
};

struct DrawList {
    std::vector<DrawPass> passes;

    /// Commands drawn to the screen, in draw order.
    std::vector<const DrawCommand*> ScreenCommands() const;
    /// The last screen command drawn for an object of this name (the one on top), or none.
    const DrawCommand* FindObject(std::string_view name) const;
    /// The last screen command drawing this exact text, or none.
    const DrawCommand* FindText(std::string_view text) const;
};

}  // namespace rt
