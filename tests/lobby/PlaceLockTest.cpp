// The interior and dress-up places open with the done tasks that make them meaningful.
#include "lobby/PlaceLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/GameObject.h"
#include "tables/TableManager.h"
#include "userdata/DoneTask.h"
#include "userdata/UserDataFixture.h"

namespace {

using namespace Brimlet;

// Fixture with a private copy of the tables and one lock of each kind. A test adds done tasks,
// calls Check() and reads the state both locks worked out.
class PlaceLockTest : public brimtest::UserDataFixture {
protected:
    // The authored tables, with task 001_02 offering a choice of options and 001_03 dressing
    // the character.
    void SetUp() override {
        UserDataFixture::SetUp();
        const std::filesystem::path to = dataDir() / "content" / "tables";
        std::filesystem::create_directories(to);
        // The tables are copied into the test's data directory, so the edits below never touch the
        // authored files.
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BRIM_CONTENT_DIR) / "tables"))
            std::filesystem::copy_file(entry.path(), to / entry.path().filename());
        // Must come before LoadAllData(), or the locks would judge the tasks by the unedited rows.
        Rewrite(to / "episode_prop.csv", {{"001_02", 5, "2"}, {"001_03", 9, "11"}});
        TableManager::Instance()->LoadAllData({});
        UserData::Instance().Initialize();
        UserData::Instance().episode = 1;
        interior = MakeLock<InteriorPlaceLock>();
        dressUp = MakeLock<DressUpPlaceLock>();
    }
    // One field to replace: the row is found by its first field, and the column counts from 0, so
    // column 5 is the sixth field.
    struct Cell {
        std::string id;
        size_t column;
        std::string value;
    };
    // Collects the whole new text in memory before writing, since input and output are the same
    // file. Rows are split at every comma, so a row to be edited must not have a comma inside a
    // field.
    static void Rewrite(const std::filesystem::path& csv, const std::vector<Cell>& cells) {
        std::ifstream in(csv);
        std::stringstream out;
        for (std::string line; std::getline(in, line);) {
            for (const Cell& c : cells) {
                // The comma added to the id makes the match exact: "001_02," does not match a row
                // that starts with "001_021,".
                if (line.rfind(c.id + ",", 0) != 0) continue;
                std::vector<std::string> fields;
                std::stringstream split(line);
                for (std::string f; std::getline(split, f, ',');) fields.push_back(f);
                // getline reports no empty field after a final comma: "a,b," gives only "a" and
                // "b". The missing field is added here, so the row keeps its three columns and an
                // edit of the last one stays in range.
                if (line.back() == ',') fields.emplace_back();
                fields[c.column] = c.value;
                line.clear();
                for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
            }
            out << line << "\n";
        }
        std::ofstream(csv) << out.str();
    }
    template <class T>
    T* MakeLock() {
        // The tests read goLock and goIcon without ever assigning them, so both named children are
        // made before the component that refers to them is added. The game object owns the
        // component; the returned pointer does not.
        rt::GameObject* go = rt::GameObject::Create("Tab");
        rt::GameObject::Create("Lock", go->transform());
        rt::GameObject::Create("Icon", go->transform());
        return go->AddComponent<T>();
    }
    // Records the task under episode 1 whatever the current episode is, which the last step of the
    // test relies on.
    void Done(const std::string& id) { UserData::Instance().GetTaskData(id).SetDoneTask(1, DoneTask(id, 0)); }
    // The expectations see the result of the last CheckData(), so this has to follow each change
    // to the records.
    void Check() {
        interior->CheckData();
        dressUp->CheckData();
    }
    InteriorPlaceLock* interior = nullptr;
    DressUpPlaceLock* dressUp = nullptr;
};

TEST_F(PlaceLockTest, PlacesOpenByTheKindOfTheDoneTasks) {
    Check();
    EXPECT_FALSE(interior->isAvailable()) << "a new episode shows both locks";
    EXPECT_FALSE(dressUp->isAvailable());
    EXPECT_TRUE(interior->goLock->activeSelf());
    EXPECT_FALSE(interior->goIcon->activeSelf());

    Done("001_01");
    Done("sp_001_01");
    Check();
    EXPECT_FALSE(interior->isAvailable()) << "one-option and special tasks open nothing";
    EXPECT_FALSE(dressUp->isAvailable());

    // The first task with a choice, through the edit in SetUp(). It opens the interior only, which
    // shows that the two locks decide separately.
    Done("001_02");
    Check();
    EXPECT_TRUE(interior->isAvailable());
    EXPECT_TRUE(interior->goIcon->activeSelf());
    EXPECT_FALSE(interior->goLock->activeSelf());
    EXPECT_FALSE(dressUp->isAvailable());

    Done("001_03");
    Check();
    EXPECT_TRUE(dressUp->isAvailable()) << "a done clothes task opens the dress room";

    // The done tasks stay recorded and only the current episode changes. The interior closes
    // again, so an opened place is worked out anew on each check and not remembered.
    UserData::Instance().episode = 2;
    Check();
    EXPECT_FALSE(interior->isAvailable()) << "only the current episode's tasks count";
}

}  // namespace
