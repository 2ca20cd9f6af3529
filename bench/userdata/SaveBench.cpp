// One save of the player's records, as every grant, payment and level end makes it: the journal,
// each record's file and the preferences, each written and flushed to the disk. Target: a save
// stays well under a frame (16 ms) on an ordinary disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "runtime/Engine.h"
#include "runtime/backend/headless/HeadlessBackend.h"
#include "userdata/GameConfig.h"
#include "userdata/LocalDataManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/SaveData.h"
#include "userdata/UserData.h"

namespace {

namespace fs = std::filesystem;

void BM_SaveAllRecords(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("brim-save-bench-" + std::to_string(::getpid()));
    fs::remove_all(data);
    {
        rt::Engine engine({data / "content", data, 1u}, std::make_unique<rt::HeadlessBackend>());
        Brimlet::GameConfig::option = {};
        Brimlet::GameConfig::option.DummyGameSpec();
        Brimlet::LocalDataManager::Instance().SetUID("bench");
        Brimlet::PlayerPrefsManager::SetUID("bench");
        Brimlet::UserData::NewInstance();
        Brimlet::UserData& user = Brimlet::UserData::Instance();
        user.Initialize();
        // A player who logged in: every record is listed, as after a server's save data.
        user.SetDatas(Brimlet::SaveData::GetData());
        for (auto _ : state) user.SaveAllToLocal();
        Brimlet::LocalDataManager::Instance().Reset();
        Brimlet::PlayerPrefsManager::Reset();
    }
    fs::remove_all(data);
}
BENCHMARK(BM_SaveAllRecords)->Unit(benchmark::kMillisecond);

}  // namespace
