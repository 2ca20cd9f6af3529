// A headless lobby for the character tests: small tables with clothes tasks, scripts and a
// narrative, the player's data, an interface canvas, and this subsystem's templates.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "assets/EpisodeResources.h"
#include "characters/CharacterManager.h"
#include "characters/CharacterTemplates.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/Transform.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "foundation/BrimSDK.h"
#include "support/HeadlessFixture.h"
#include "tables/TableManager.h"
#include "ui/PopupTemplates.h"
#include "ui/ScreenCanvas.h"
#include "userdata/LocalDataManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/UserData.h"

namespace brimtest {

// Builds a small lobby in memory, so that tests can run the character without the full game. SetUp
// writes the tables to the data directory, loads them, creates the user's data for episode 1, and
// only then registers templates and puts up the canvas. The character itself is left out until a
// test first asks for it through Character(). Tests then drive tasks and wears through that
// object, let time pass with Await or the base's advance calls, and read results back with Active
// and User(). The managers are process-wide singletons, so TearDown resets the two that hold the
// uid.
class CharacterFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // id, then the nine languages
        WriteTable("stringtable",
                   "Me,Me,Me,Me,Me,Me,Me,Me,Me,Me\n"
                   "NONE,,,,,,,,,\n"
                   "330001,Ellie,Ellie,Ellie,Ellie,Ellie,Ellie,Ellie,Ellie,Ellie\n"
                   "300001,start,Hello {name}!,,,,,,,\n"
                   "300002,after,All done.,,,,,,,\n"
                   "300003,group,{name} and {name},,,,,,,\n"
                   "300004,n1,Line one,,,,,,,\n"
                   "300005,n2,Line two,,,,,,,\n"
                   "300006,name,Your name?,,,,,,,\n"
                   "300007,n4,Nice to meet you {name},,,,,,,\n"
                   "300008,angry,Stop!,,,,,,,\n"
                   "130004,?,?,,,,,,,\n");
        // id,item_name,group,order,before_id,slot_type,slotIcon,price,price_jewel,vestora_way,3 script lists
        WriteTable("episode_prop",
                   "001_01,300001,1,1,0,1,1,100,0,0,300001,300002,300003\n"
                   "001_02,300001,1,2,001_01,3,2,100,0,15,300001,300002,NONE\n"
                   "001_03,300001,1,3,0,1,3,100,0,19,NONE,,\n"
                   "001_04,300001,2,1,0,2,4,100,0,11,,,\n"
                   "001_05,300001,2,2,0,1,5,100,0,10,,,\n"
                   "002_01,300001,1,1,0,2,1,100,0,15,,,\n");
        WriteTable("episode_special_prop", "sp_001_01,300001,4,0,1,1,300001,\n");
        // id,city,code,title,content,price,code_color,title_bg_color,script_episode_start,script_episode_end
        WriteTable("episode_common", "001,300001,EP,300001,300001,0,\"1,1,1\",\"1,1,1\",\"300001,300002\",NONE\n");
        // id,script,char_name,char_face,char_position,script_type,backgound
        WriteTable("episode_narrative",
                   "001_N_A,300004,Me,SMILE,1,0,0\n"
                   "001_N_B,300005,330001,GOOD,0,2,1\n"
                   "001_N_GAP,,330001,IDLE,3,0,2\n"
                   "001_N_INPUT_NAME,300006,330001,IDLE,2,99,0\n"
                   "001_N_C,300007,Me,IDLE,1,1,1\n"
                   "002_N_A,300004,Me,IDLE,1,0,0\n"
                   "002_N_B,300005,330001,BAD,0,0,1\n");
        // The CSV files must be on disk by now, because the user data and the character set up
        // below work from the loaded tables.
        Brimlet::TableManager::Instance()->LoadAllData({});
        Brimlet::LocalDataManager::Instance().SetUID("uid");
        Brimlet::PlayerPrefsManager::SetUID("uid");
        Brimlet::UserData::NewInstance();
        Brimlet::UserData::Instance().Initialize();
        // The current episode and the task data's episode are set to the same number, so both
        // start at 1 with no task done.
        Brimlet::UserData::Instance().episode = 1;
        Brimlet::UserData::Instance().taskData().SetNewEpisode(1);

        Brimlet::RegisterUiTemplates(engine().assets());
        // Templates have to be registered before Instantiate can find them by name, as it does for
        // "CoverManager" below and for the character later.
        Brimlet::RegisterCharacterSceneTemplates(engine().assets());
        Brimlet::SetNarrativeResources(*Brimlet::EpisodeResources::Instance(), engine().assets());
        canvas = rt::RectTransform::Create("Canvas", nullptr);
        // At the design size, as the game's canvases are.
        Brimlet::AddScreenCanvas(canvas->gameObject());
        canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
        engine().assets().Instantiate("CoverManager", canvas);
        // Taken last, so that it counts what the whole set-up logged. Tests compare problems()
        // with this baseline instead of with zero.
        loadProblems = problems().size();  // the tables and sprites these tests leave out
    }
    void TearDown() override {
        // The singletons are reset while the base fixture is still up, so the next test's SetUp
        // starts from a fresh uid.
        Brimlet::LocalDataManager::Instance().Reset();
        Brimlet::PlayerPrefsManager::Reset();
        HeadlessFixture::TearDown();
    }
    // Creates or overwrites one table. Two heading lines go in front of the rows, so callers pass
    // data rows only, each ended by a newline. The stream is a temporary that closes at the end of
    // its statement, so the file is complete when the method returns.
    void WriteTable(const std::string& name, const std::string& rows) {
        const std::filesystem::path file = dataDir() / "content" / "tables" / (name + ".csv");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << "id\nheader\n" << rows;
    }
    /// The lobby character, built from its template.
    Brimlet::CharacterManager& Character() {
        // Built on first use and shared afterwards, so repeated calls within a test reach the same
        // character and its state.
        if (!Brimlet::CharacterManager::HasInstance()) engine().assets().Instantiate(Brimlet::kCharacterManagerTemplate);
        return *Brimlet::CharacterManager::Instance();
    }
    /// Runs frames until the task is done (at most `frames`).
    template <class T>
    bool Await(const rt::Task<T>& task, int frames = 120) {
        // The task is checked before each frame, so one that is already done costs no frames.
        // Running out of frames gives false, which callers assert on.
        for (int i = 0; i < frames && !task.IsDone(); ++i) AdvanceFrames(1);
        return task.IsDone();
    }
    // Reads the object's own switch, not its parents': "Top/2" can be active while "Top" is
    // hidden. A null root or a path that isn't found also gives false.
    static bool Active(const rt::Transform* root, std::string_view path) {
        const rt::Transform* t = root ? root->Find(path) : nullptr;
        return t && t->gameObject()->activeSelf();
    }
    Brimlet::UserData& User() { return Brimlet::UserData::Instance(); }
    void Done(int episode, const std::string& id, int select) { User().taskData().SetDoneTask(episode, Brimlet::DoneTask(id, select)); }

    rt::RectTransform* canvas = nullptr;
    size_t loadProblems = 0;
};

}  // namespace brimtest
