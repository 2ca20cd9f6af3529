// The shop fixture's interface plus the puzzle scene's templates and a small level table:
// normal levels 1 to 8 and special levels 1 and 2, shipped as the app ships them.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/FileIo.h"
#include "platform/Gzip.h"
#include "platform/Json.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/LevelDataLoader.h"
#include "puzzle/scene/PopupGameStart.h"
#include "puzzle/scene/PopupIngameStartSlide.h"
#include "puzzle/scene/UIIngame.h"
#include "shop/ShopFixture.h"
#include "userdata/BoosterItemManager.h"
#include "userdata/GameConfig.h"
#include "userdata/LifeManager.h"
#include "userdata/TimerManager.h"
#include "userdata/UserData.h"

namespace brimtest {

// Prepares what the puzzle scene's interface needs on top of the shop's, and offers helpers that
// put lives, boosters and the start popup into a known state. The values live in singletons, so a
// test sets those it depends on before opening a popup.
class SceneFixture : public ShopFixture {
protected:
    /// The clear conditions and allowed boosters of normal level `gid`.
    static std::string Condition(int gid) {
        // Level 2 has five targets, one more than the start popup has places. Levels 4 to 8 share
        // the default.
        switch (gid) {
            case 1: return "BA.C1:20-LC:15";
            case 2: return "BA:10-BA.C2:5-MA:3-LB:4-BA.C3:2";
            case 3: return "BA:7";
            default: return "BA:10-BB:2";
        }
    }
    // One bit per slot: 7 allows all three, 5 = 1 + 4 allows slots 0 and 2, and 0 allows none.
    static int Boosters(int gid) { return gid == 1 ? 7 : gid == 2 ? 5 : 0; }

    void SetUp() override {
        ShopFixture::SetUp();
        WriteTable("stringtable",
                   "130004,?,?,?,?,?,?,?,?,?\n"
                   "200000,L,Level,Level,Niveau,Nivel,Nivel,Livello,L,L\n"
                   "Bonus Level,B,Bonus Level,Bonuslevel,Bonus,Bonus,Bonus,Bonus,B,B\n");
        LoadShopTables();
        rt::AssetLoader& assets = engine().assets();
        Brimlet::RegisterGameStartTemplate(assets);
        Brimlet::RegisterIngameStartSlideTemplate(assets);
        Brimlet::RegisterIngameUITemplates(assets);
        // Both files have to be on disk before the loader's Init below, which is given their
        // folder.
        Ship("AllLevels.z", Table(0, 1, 8));
        Ship("SpecialLevelData.z", Table(1, 1, 2));
        LevelDataLoader::Instance()->Init({0, 300, 8}, dataDir() / "content", dataDir());
        AdvanceFrames(2);
        // Lower than the last shipped level, so levels 6 to 8 can test what happens past the
        // maximum.
        Brimlet::GameConfig::option.MAX_LEVEL = 5;
    }

    /// Lives out of five, the refill running.
    void SetLives(int n) {
        Brimlet::TimerManager::Instance();
        Brimlet::LifeManager* lives = Brimlet::LifeManager::Instance();
        // The timer is started only while the manager is not ready, so later calls just change the
        // count.
        if (!lives->isReady()) {
            lives->StartTimer(Brimlet::GameConfig::option.MAX_LIFE, 1200);
            AdvanceFrames(2);
        }
        // Works by the difference: from 5 lives to 0 it takes 5, and at the wanted number already
        // it adds 0.
        if (lives->currentLife() > n) lives->Decrease(lives->currentLife() - n);
        else lives->Increase(n - lives->currentLife());
    }
    /// Owned boosters of kinds 0 to 2 (items 21 to 23).
    static void SetBoosters(int a, int b, int c) {
        Brimlet::ItemUserData& items = Brimlet::UserData::Instance().itemUserData();
        const int want[] = {a, b, c};
        for (int k = 0; k < 3; ++k) {
            const int id = Brimlet::ItemUserData::GetBoosterIdx(k);
            Brimlet::ItemUserDataSpec* spec = items.Find(id);
            // An item the user never had has no entry. Adding zero of it makes one, which must be
            // looked up again because the first search gave null.
            if (!spec) items.OnGetItem(id, 0), spec = items.Find(id);
            spec->item_cnt = want[k];
        }
    }
    /// The booster manager's set-up, which the slots wait for.
    void StartBoosterTimers() {
        Brimlet::BoosterItemManager::Instance()->StartTimer();
        // Waits ten frames at most and then returns even if the manager is not ready.
        for (int i = 0; i < 10 && !Brimlet::BoosterItemManager::Instance()->isReady(); ++i) AdvanceFrames(1);
    }

    /// The level-start popup shown and set for `type`.
    rt::Handle<Brimlet::PopupGameStart> OpenStart(Enum_LevelType type, Brimlet::PopupGameStart::OnComplete done,
                                                  int special = -1) {
        // Gives a null handle when the popup could not be opened, so callers assert on it before
        // use. Showing and setting are two steps; a test can call Set again for another level
        // without reopening.
        rt::Handle<Brimlet::PopupGameStart> popup = Open<Brimlet::PopupGameStart>();
        if (popup) popup->Set(type, std::move(done), special, 0);
        return popup;
    }

    // Matches any part of a line, so tests need only the stable words of a message.
    static bool Logged(const std::vector<std::string>& lines, std::string_view what) {
        for (const std::string& line : lines)
            if (line.find(what) != std::string::npos) return true;
        return false;
    }

private:
    static std::string Board() {
        std::string board;
        // Builds 108 equal cells joined by dashes; the first, at i = 0, goes without one.
        for (int i = 0; i < 108; ++i) board += i ? "-TA:BA" : "TA:BA";
        return board;
    }
    static platform::Json Table(int type, int from, int to) {
        // Type 0 makes normal levels, whose goals and boosters depend on gid. Type 1 makes special
        // ones, which share one goal and allow every booster.
        platform::Json table = {{"_levelDataType", type}, {"Levels", platform::Json::array()}, {"LEVEL_TABLE_VERSION", 0}};
        for (int gid = from; gid <= to; ++gid)
            table["Levels"].push_back({{"gid", gid}, {"difficulty", 1}, {"clear_condition", type ? "BA:5" : Condition(gid)},
                                       {"items", 3}, {"boosters", type ? 7 : Boosters(gid)}, {"move_cnt", 20},
                                       {"powerup", 0}, {"drop_data", "10,10,10,10,10,10"}, {"board_data", Board()},
                                       {"system_data", ""}, {"mission_data", ""}});
        return table;
    }
    // Returns void because ASSERT_EQ leaves the function with a plain return; it ends only this
    // helper, not the SetUp that called it.
    void Ship(const char* name, const platform::Json& table) {
        const std::string text = table.dump();
        ASSERT_EQ(platform::WriteFileAtomic(dataDir() / "content" / "LevelData" / name,
                                            platform::GzipCompress(platform::AsBytes(text))),
                  platform::WriteResult::Ok);
    }
};

}  // namespace brimtest
