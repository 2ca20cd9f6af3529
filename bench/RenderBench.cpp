// Cost of building the draw list of a frame full of sprites on the headless backend.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/backend/headless/HeadlessBackend.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SpriteRenderer.h"

namespace {

// Fills a scene with sprites that share one texture and times whole engine frames on the headless
// backend. One frame runs untimed first, so that work done once for new objects stays out of the
// result.
void BM_FrameDrawingSprites(benchmark::State& state) {
    rt::EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "brimlet-bench";
    config.seed = 1;
    rt::Engine engine(config, std::make_unique<rt::HeadlessBackend>());
    rt::GameObject* cam = rt::GameObject::Create("camera");
    cam->AddComponent<rt::Camera>()->orthographicSize = 480;
    cam->transform()->SetLocalPosition({0, 0, -10});
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->texture = engine.graphics().textures().White();
    sprite->rect = {0, 0, 1, 1};
    // One pixel at 0.01 pixels per unit makes a sprite 100 units wide, far more than the grid's
    // spacing, so neighbours overlap.
    sprite->pixelsPerUnit = 0.01f;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        rt::GameObject* go = rt::GameObject::Create("sprite");
        // Rows of 100, 5 units apart across and 9 up: sprite 1,234 lands at x = -80, y = -342.
        go->transform()->SetLocalPosition({static_cast<float>(i % 100) * 5 - 250, static_cast<float>(i / 100) * 9 - 450, 0});
        auto* r = go->AddComponent<rt::SpriteRenderer>();
        r->sprite = sprite;
        // Orders cycle through 0 to 6, so creation order is not drawing order and the sprites need
        // sorting.
        r->SetSortingOrder(i % 7);
    }
    engine.RunFrame(16'666'667);
    for (auto _ : state) engine.RunFrame(16'666'667);
    state.counters["ns_per_sprite"] = benchmark::Counter(static_cast<double>(state.iterations() * count),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDrawingSprites)->Arg(5'000);

}  // namespace
