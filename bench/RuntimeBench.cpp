// Cost of one frame of the engine loop with many updating components or waiting routines.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "runtime/Component.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Routine.h"

namespace {

// Times whole engine frames under two loads: many objects with a small Update, and many routines
// that are all waiting. Both benchmarks fill the scene, run one untimed frame to get first-frame
// work out of the way, and then report time per component or per routine.
struct Counter : rt::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

rt::EngineConfig BenchConfig() {
    rt::EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "brimlet-bench";
    config.seed = 1;
    return config;
}

// A sixtieth of a second in nanoseconds, rounded up.
constexpr int64_t kFrameNs = 16'666'667;

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    rt::Engine engine(BenchConfig());
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) rt::GameObject::Create("c")->AddComponent<Counter>();
    engine.RunFrame(kFrameNs);
    for (auto _ : state) engine.RunFrame(kFrameNs);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate |
                                                                               benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10'000);

// The wait of a billion seconds, over 31 years, outlasts any run, so the timed frames measure the
// cost of routines that stay suspended and not of resuming them.
rt::Routine WaitForever() {
    for (;;) co_await rt::WaitForSeconds(1e9f);
}

// Adds no Update of its own; it exists to start routines on.
struct Host : rt::Component {};

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    rt::Engine engine(BenchConfig());
    const int count = static_cast<int>(state.range(0));
    Host* host = rt::GameObject::Create("host")->AddComponent<Host>();
    // All routines share one host, so the object count stays at one and the load comes from the
    // routines alone.
    for (int i = 0; i < count; ++i) host->StartRoutine(WaitForever());
    engine.RunFrame(kFrameNs);
    for (auto _ : state) engine.RunFrame(kFrameNs);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_routine"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate |
                                                                               benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10'000);

}  // namespace
