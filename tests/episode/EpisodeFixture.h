// The player's records over the authored tables, the interface the shop stands on (cover, goods
// bar, flying effects, popups), a lobby with its task list and the house of one episode.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "episode/StructureEpisode.h"
#include "episode/StructureTask.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyTaskScrollItem.h"
#include "lobby/LobbyTaskScrollList.h"
#include "lobby/LobbyTasks.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "shop/ShopFixture.h"
#include "tables/TableManager.h"

namespace brimtest {

class EpisodeFixture : public ShopFixture {
protected:
    void SetUp() override {
        UserDataFixture::SetUp();
        CopyTables();
        Launch();
    }
    void TearDown() override {
        Brimlet::detail::onRecordFileWritten = nullptr;
        ShopFixture::TearDown();
    }

    /// The authored tables, as the content folder of the app holds them.
    void CopyTables() {
        const std::filesystem::path to = dataDir() / "content" / "tables";
        std::filesystem::create_directories(to);
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BRIM_CONTENT_DIR) / "tables"))
            std::filesystem::copy_file(entry.path(), to / entry.path().filename(), std::filesystem::copy_options::overwrite_existing);
    }
    /// As the start of the app: tables, records, the interface, and the coins owed back.
    void Launch() {
        Brimlet::TableManager::Instance()->LoadAllData({});
        StartInterface();
        User().commonData().RestoreConsumed();
    }

    Brimlet::Lobby* MakeLobby() {
        rt::GameObject* go = rt::GameObject::Create("Lobby");
        return go->AddComponent<Brimlet::Lobby>();
    }
    /// The house of `episode` with its camera.
    Brimlet::StructureEpisode* MakeEpisode(int episode) {
        User().episode = episode;
        rt::GameObject* go = rt::GameObject::Create(Brimlet::StructureEpisode::GetEpisodeToString(episode));
        rt::GameObject* cam = rt::GameObject::Create("HouseCamera", go->transform());
        cam->AddComponent<rt::Camera>()->orthographic = false;
        cam->transform()->SetLocalPosition({0, 3, -8});
        Brimlet::StructureEpisode* structure = go->AddComponent<Brimlet::StructureEpisode>();
        if (Brimlet::Lobby::HasInstance()) Brimlet::Lobby::Instance()->SetCurrentEpisode(structure);
        return structure;
    }
    bool SetUpEpisode(Brimlet::StructureEpisode* structure, int episode) {
        rt::Task<bool> ready = structure->SetInitTasks(episode);
        for (int i = 0; i < 600 && !ready.IsDone(); ++i) AdvanceFrames(1);
        bool result = false;
        ready.Then([&result](bool b) { result = b; });
        AdvanceFrames(1);
        return result;
    }
    /// A lobby and the house of `episode`, set up for the player.
    Brimlet::StructureEpisode* OpenEpisode(int episode) {
        MakeLobby();
        Brimlet::StructureEpisode* structure = MakeEpisode(episode);
        EXPECT_TRUE(SetUpEpisode(structure, episode));
        return structure;
    }
    /// The task list on a canvas of its own, its strip `width` wide.
    Brimlet::LobbyTasks* MakeTaskList(float width) {
        Brimlet::RegisterLobbyTaskTemplates(engine().assets());
        rt::RectTransform* canvas = rt::RectTransform::Create("TaskCanvas", nullptr);
        canvas->gameObject()->AddComponent<rt::Canvas>();
        Brimlet::LobbyTasks* tasks = Brimlet::BuildLobbyTasks(canvas);
        rt::RectTransform* viewport = tasks->lobbyTaskScrollList->rectTransScroll.Get();
        viewport->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        viewport->SetSizeDelta({width, 500});
        return tasks;
    }
    /// The ids of the cards, in order.
    static std::vector<std::string> CardIds(const Brimlet::LobbyTasks& tasks) {
        std::vector<std::string> out;
        for (const auto& card : tasks.lobbyTaskScrollList->scrollItemList())
            if (card) out.push_back(card->id());
        return out;
    }
    /// The names of the active option objects of a task.
    static std::vector<std::string> ActiveOptions(const Brimlet::StructureTask& task) {
        std::vector<std::string> out;
        if (!task.gameObject()->activeSelf()) return {"(hidden)"};
        for (rt::Transform* child : task.transTask->children())
            if (child->gameObject()->activeSelf()) out.push_back(child->gameObject()->name());
        return out;
    }
    Brimlet::UserData& User() { return Brimlet::UserData::Instance(); }
};

}  // namespace brimtest
