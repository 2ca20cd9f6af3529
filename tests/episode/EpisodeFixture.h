// The player's records over the authored tables, a lobby and the house of one episode, as the
// lobby sets it up.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "episode/StructureEpisode.h"
#include "episode/StructureTask.h"
#include "lobby/Lobby.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/render/Camera.h"
#include "tables/TableManager.h"
#include "userdata/UserDataFixture.h"

namespace brimtest {

class EpisodeFixture : public UserDataFixture {
protected:
    void SetUp() override {
        UserDataFixture::SetUp();
        CopyTables();
        OpenRecords();
    }

    /// The authored tables, as the content folder of the app holds them.
    void CopyTables() {
        const std::filesystem::path to = dataDir() / "content" / "tables";
        std::filesystem::create_directories(to);
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BRIM_CONTENT_DIR) / "tables"))
            std::filesystem::copy_file(entry.path(), to / entry.path().filename(), std::filesystem::copy_options::overwrite_existing);
    }
    void OpenRecords() {
        Brimlet::TableManager::Instance()->LoadAllData({});
        Brimlet::UserData::Instance().Initialize();
        Brimlet::UserData::Instance().commonData().RestoreConsumed();
    }
    /// A second launch of the app after a kill: only what reached the disk is left.
    void RelaunchAfterKill() {
        Relaunch();
        OpenRecords();
    }

    Brimlet::Lobby* MakeLobby() {
        rt::GameObject* go = rt::GameObject::Create("Lobby");
        return go->AddComponent<Brimlet::Lobby>();
    }
    /// The house of `episode` with its camera, set up for the player.
    Brimlet::StructureEpisode* MakeEpisode(int episode) {
        Brimlet::UserData::Instance().episode = episode;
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
