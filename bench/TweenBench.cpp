// Cost of stepping many running tweens in one frame: value tweens through a getter and setter,
// and position tweens of separate objects, each looping so every one stays running.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/AnimationSystem.h"
#include "runtime/tween/Tweens.h"

namespace {

// Times the tween system's Step by itself, with a fixed step of a sixtieth of a second. Each
// benchmark creates its tweens, runs one whole engine frame untimed, and then steps the system
// directly, so that the rest of the frame is not measured. Report turns the iterations and the
// tween count into time per tween.
constexpr int64_t kFrameNs = 16'666'667;

rt::EngineConfig BenchConfig() {
    rt::EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "brimlet-bench";
    config.seed = 1;
    return config;
}

void Report(benchmark::State& state, int count) {
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations() * count),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FloatTweensPerFrame(benchmark::State& state) {
    rt::Engine engine(BenchConfig());
    const int count = static_cast<int>(state.range(0));
    // Sized once and not resized afterwards: the tweens hold references to the elements, which a
    // reallocation would leave dangling.
    std::vector<float> values(static_cast<size_t>(count));
    for (float& v : values)
        rt::Tweens::Float([&v] { return v; }, [&v](float x) { v = x; }, 1, 0.5f)
            .SetEase(rt::Ease::InOutQuad)
            .SetLoops(-1, rt::LoopMode::Yoyo);
    engine.RunFrame(kFrameNs);
    rt::TweenSystem& tweens = engine.animation().tweens();
    for (auto _ : state) {
        tweens.Step(kFrameNs, kFrameNs);
        // Makes the compiler treat the values as used, so the writes to them cannot be dropped.
        benchmark::DoNotOptimize(values.data());
    }
    Report(state, count);
}
BENCHMARK(BM_FloatTweensPerFrame)->Arg(10'000);

void BM_MoveTweensPerFrame(benchmark::State& state) {
    rt::Engine engine(BenchConfig());
    const int count = static_cast<int>(state.range(0));
    // Each tween moves an object of its own, so the cost includes setting a transform, unlike the
    // plain floats above.
    for (int i = 0; i < count; ++i)
        rt::Tweens::LocalMoveX(rt::GameObject::Create("piece")->transform(), 100, 0.7f)
            .SetEase(rt::Ease::OutCirc)
            .SetLoops(-1, rt::LoopMode::Yoyo);
    engine.RunFrame(kFrameNs);
    rt::TweenSystem& tweens = engine.animation().tweens();
    for (auto _ : state) tweens.Step(kFrameNs, kFrameNs);
    Report(state, count);
}
BENCHMARK(BM_MoveTweensPerFrame)->Arg(10'000);

}  // namespace
