/*
 * Draws the option boxes in the houses' JSON as square RGBA sprites. RenderTaskIcons parses each
 * house, picks the options that get an icon and names them. Draw flattens an option's parts onto
 * the front plane, scales them to fit and paints them back to front through Fill. Nothing is kept
 * between icons, so the result follows the order of houses, tasks and options.
 */
#include "TaskIcons.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace contentgen {
namespace {

constexpr int kSize = 160;
constexpr int kMargin = 14;

struct Box {
    float x0, y0, x1, y1;  ///< the front face, in metres
    float depth, back;     ///< the box's depth and the z of its back
    uint8_t rgb[3];
};

// The rectangle is half-open and clipped to the image, so an empty or inverted one paints nothing.
// Pixels are overwritten, not blended, so the order of the calls decides what shows.
void Fill(SpriteImage& image, int x0, int y0, int x1, int y1, const uint8_t rgb[3], float shade) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, image.width), y1 = std::min(y1, image.height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            uint8_t* p = &image.rgba[static_cast<size_t>((y * image.width + x) * 4)];
            // Clamped before the cast, since lighter shades overshoot a byte: 230 * 1.25 = 287.5
            // becomes 255.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::clamp(static_cast<float>(rgb[c]) * shade, 0.0f, 255.0f));
            p[3] = 255;
        }
}

// The boxes from the front, farthest first, each with a lighter top showing its depth and a
// darker rim, fitted into the icon.
SpriteImage Draw(const std::string& name, const std::string& bundle, const nlohmann::json& parts) {
    std::vector<Box> boxes;
    // Inverted bounds let the first part set both ends. With no parts the span falls back to 0.01
    // and the icon stays transparent.
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    for (const nlohmann::json& part : parts) {
        const float sx = part["size"][0], sy = part["size"][1], sz = part["size"][2];
        const float ax = part["at"][0], ay = part["at"][1], az = part["at"][2];
        Box b{ax - sx / 2, ay - sy / 2, ax + sx / 2, ay + sy / 2, sz, az + sz / 2, {}};
        for (int c = 0; c < 3; ++c) b.rgb[c] = static_cast<uint8_t>(std::lround(part["color"][c].get<float>() * 255));
        lo[0] = std::min(lo[0], b.x0), lo[1] = std::min(lo[1], b.y0);
        // The top drawn above the front takes 0.3 of the depth, the same factor as `lid` below;
        // the two must agree or tall icons lose their upper edge.
        hi[0] = std::max(hi[0], b.x1), hi[1] = std::max(hi[1], b.y1 + sz * 0.3f);
        boxes.push_back(b);
    }
    std::stable_sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.back > b.back; });
    SpriteImage image;
    image.name = name;
    image.where = "task icons";
    image.bundle = bundle;
    image.width = image.height = kSize;
    image.rgba.assign(static_cast<size_t>(kSize * kSize * 4), 0);
    const float span = std::max({hi[0] - lo[0], hi[1] - lo[1], 0.01f});
    // Parts 2 wide and 1 high in all, lid included, give 132 / 2 = 66 pixels per metre, with
    // offsets of 14 across and 47 up.
    const float scale = static_cast<float>(kSize - 2 * kMargin) / span;
    const float offX = (static_cast<float>(kSize) - (hi[0] - lo[0]) * scale) / 2, offY = (static_cast<float>(kSize) - (hi[1] - lo[1]) * scale) / 2;
    const auto px = [&](float x) { return static_cast<int>(std::lround(offX + (x - lo[0]) * scale)); };
    // Metres grow upwards and image rows downwards, hence the flip.
    const auto py = [&](float y) { return kSize - static_cast<int>(std::lround(offY + (y - lo[1]) * scale)); };
    for (const Box& b : boxes) {
        const int left = px(b.x0), right = std::max(px(b.x1), left + 2), top = py(b.y1), bottom = std::max(py(b.y0), top + 2);
        const int lid = std::max(2, static_cast<int>(std::lround(b.depth * 0.3f * scale)));
        Fill(image, left, top - lid, right, top, b.rgb, 1.25f);
        // The dark shade covers lid and front together; the two fills after it stay two pixels
        // inside, and what is left of it is the rim.
        Fill(image, left, top - lid, right, bottom, b.rgb, 0.55f);
        Fill(image, left + 2, top - lid + 2, right - 2, top, b.rgb, 1.25f);
        Fill(image, left + 2, top, right - 2, bottom - 2, b.rgb, 1.0f);
    }
    return image;
}

}  // namespace

std::vector<SpriteImage> RenderTaskIcons(const std::vector<HouseFile>& houses, const std::function<std::string(const std::string&)>& bundleOf) {
    std::vector<SpriteImage> icons;
    for (const HouseFile& h : houses) {
        const nlohmann::json house = nlohmann::json::parse(h.json);
        const std::string bundle = bundleOf(h.name);
        for (const nlohmann::json& task : house["tasks"]) {
            const std::string id = task["id"];
            const bool special = id.rfind("sp_", 0) == 0;
            // A task with nothing to choose, a removal, shows what it takes away as its option 0.
            const bool choice = std::any_of(task["options"].begin(), task["options"].end(),
                                            [](const nlohmann::json& option) { return option["number"].get<int>() >= 1; });
            for (const nlohmann::json& option : task["options"]) {
                const int n = option["number"];
                // Options -1, 1, 2 of a normal task give icons 1 and 2; a lone -1 gives the icon
                // named 0.
                if (choice ? n < 1 || (special && n != 1) : n != -1) continue;
                // "sp_001_01" is the special slot 01 of episode 001.
                const std::string name =
                    special ? "task_" + id.substr(3, 3) + "_sp_" + id.substr(7) : "task_" + id + "_" + std::to_string(std::max(n, 0));
                icons.push_back(Draw(name, bundle, option["parts"]));
            }
        }
    }
    return icons;
}

}  // namespace contentgen
