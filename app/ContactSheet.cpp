/*
 * Registers a scene whose builder reads the names of the PNG files in the sprites folder, loads
 * each one and lays them out row by row from the top left, each shrunk or enlarged to fit its
 * cell. One orthographic camera is sized so that the whole grid is in view.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SpriteRenderer.h"

namespace brimlet {
namespace {

constexpr float kCell = 110;   // world units per grid cell; sprites fit in 100
constexpr float kAspect = 540.0f / 960.0f;

std::vector<std::string> SpriteNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // With ec, a folder that cannot be opened gives an empty list instead of an exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".png") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

void BuildSheet(rt::Scene&) {
    rt::AssetLoader& assets = rt::Engine::Current().assets();
    const std::vector<std::string> names = SpriteNames(assets.contentDir() / "sprites");
    const int count = std::max<int>(1, static_cast<int>(names.size()));
    // Columns are chosen so the grid has about the proportions of kAspect: 100 sprites give
    // ceil(sqrt(56.25)) = 8 columns and 13 rows.
    const int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * kAspect))));
    const int rows = (count + cols - 1) / cols;

    rt::GameObject* cameraObject = rt::GameObject::Create("SheetCamera");
    auto* camera = cameraObject->AddComponent<rt::Camera>();
    // orthographicSize is half the view's height; the second term is the half width turned into a
    // height. For 8 columns and 13 rows it is max(715, 782.2).
    camera->orthographicSize = std::max(rows * kCell / 2, cols * kCell / 2 / kAspect);
    camera->backgroundColor = {0.32f, 0.34f, 0.38f, 1};
    cameraObject->transform()->SetLocalPosition({0, 0, -10});

    for (size_t i = 0; i < names.size(); ++i) {
        rt::SpriteRef sprite = assets.LoadSprite(names[i]);
        const rt::Vec2 size = sprite->size();
        // The 1.0 keeps an empty sprite from dividing by zero.
        const float scale = 100 / std::max({size.x, size.y, 1.0f});
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        rt::GameObject* item = rt::GameObject::Create(names[i]);
        item->AddComponent<rt::SpriteRenderer>()->sprite = sprite;
        item->transform()->SetLocalScale({scale, scale, 1});
        // Centre each sprite in its cell whatever its pivot.
        const float x = (col - (cols - 1) / 2.0f) * kCell + (sprite->pivot.x - 0.5f) * size.x * scale;
        const float y = ((rows - 1) / 2.0f - row) * kCell + (sprite->pivot.y - 0.5f) * size.y * scale;
        item->transform()->SetLocalPosition({x, y, 0});
    }
}

}  // namespace

void LoadContactSheet(rt::Engine& engine) {
    engine.scenes().RegisterScene("ContactSheet", BuildSheet);
    (void)engine.scenes().LoadScene("ContactSheet");
}

}  // namespace brimlet
