// Cost of drawing a skinned, lit low-poly room through a perspective camera: skinning,
// projecting, clipping and sorting its triangles back to front, per triangle.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/render/Camera.h"
#include "runtime/render/DrawContext.h"
#include "runtime/render/Graphics.h"
#include "runtime/render3d/CameraMath.h"
#include "runtime/render3d/MeshShapes.h"
#include "runtime/render3d/SkinnedMeshRenderer.h"

namespace {

// Times SkinnedMeshRenderer::Draw alone, without running engine frames. The benchmark builds a
// room mesh, ties its vertices to a row of four bones, and places a perspective camera before it.
// Each iteration then turns the bones, empties the draw pass and draws into it again. The
// configuration keeps engine data in a temporary folder and fixes the seed so that runs are
// comparable.
rt::EngineConfig BenchConfig() {
    rt::EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "brimlet-bench";
    config.seed = 1;
    return config;
}

void BM_SkinAndSortRoom(benchmark::State& state) {
    rt::Engine engine(BenchConfig());
    const int segments = static_cast<int>(state.range(0));
    auto room = rt::MakeRoom({8, 4, 10}, segments);  // 8 x segments² triangles

    // Four bones at the room's corners, each vertex shared between the two nearest along x.
    constexpr int kBones = 4;
    rt::Transform* root = rt::GameObject::Create("Rig")->transform();
    rt::Transform* bones[kBones];
    for (int b = 0; b < kBones; ++b) {
        bones[b] = rt::GameObject::Create("Bone", root)->transform();
        // The bones stand at x = -4, -1.33, 1.33 and 4, evenly spread over the room's width of 8.
        bones[b]->SetLocalPosition({-4.0f + 8.0f * static_cast<float>(b) / (kBones - 1), 0, 0});
        // Taken while the bones are at rest, before the first sway, so that skinning measures each
        // turn from this pose.
        room->bindPoses.push_back(bones[b]->localToWorldMatrix().AffineInverse());
    }
    for (const rt::Vec3& p : room->positions) {
        const float at = (p.x + 4.0f) / 8.0f * (kBones - 1);
        // The cap keeps lo + 1 a valid bone. A vertex at x = 2 gives at = 2.25, so bone 2 weighs
        // 0.75 and bone 3 weighs 0.25; at x = 4 the cap gives lo = 2 and t = 1, all on bone 3.
        const int lo = std::min(kBones - 2, static_cast<int>(at));
        const float t = at - static_cast<float>(lo);
        room->boneWeights.push_back({{lo, lo + 1, 0, 0}, {1 - t, t, 0, 0}});
    }

    rt::SkinnedMeshRenderer* renderer = rt::GameObject::Create("Room")->AddComponent<rt::SkinnedMeshRenderer>();
    renderer->mesh = room;
    renderer->light.enabled = true;
    for (rt::Transform* b : bones) renderer->bones.emplace_back(b);
    renderer->rootBone = root;

    rt::Camera* camera = rt::GameObject::Create("Camera")->AddComponent<rt::Camera>();
    camera->orthographic = false;
    camera->transform()->SetPosition({0, 2.5f, -9});
    rt::LookAt(*camera->transform(), {0, 1.5f, 0});

    rt::DrawPass pass;
    pass.width = 540;
    pass.height = 960;
    int frame = 0;
    for (auto _ : state) {
        // Sway the bones so every frame skins afresh.
        const float sway = std::sin(static_cast<float>(++frame) * 0.1f);
        // The angle grows with the index: bone 0 stays still while bone 3 swings between -15 and
        // 15, so the mesh bends instead of turning as a whole.
        for (int b = 0; b < kBones; ++b) bones[b]->SetLocalRotation(rt::Quat::AngleAxis(sway * 5.0f * b, {0, 0, 1}));
        // Without emptying the pass, triangles would pile up over the iterations and the drawn
        // counter below would count them all instead of the last frame's.
        pass.vertices.clear();
        pass.indices.clear();
        pass.commands.clear();
        rt::DrawContext context(pass, camera, engine.graphics().textures());
        renderer->Draw(context);
        benchmark::DoNotOptimize(pass.indices.data());
    }
    const auto triangles = static_cast<int64_t>(room->triangleCount());
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["drawn"] = static_cast<double>(pass.indices.size() / 3);
    state.SetItemsProcessed(state.iterations() * triangles);
    // The inverted rate is time per triangle, held in seconds: 1,000 iterations over 5,000
    // triangles in 0.25 s give 5e-8, or 50 ns.
    state.counters["ns_per_triangle"] = benchmark::Counter(static_cast<double>(state.iterations() * triangles),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SkinAndSortRoom)->Arg(25);  // 5,000 triangles

}  // namespace
