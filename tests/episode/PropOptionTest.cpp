/*
 * Checks how the pieces of a task's option move over time: popping in for an addition, shrinking
 * for a removal, and going back and forth in the replay. Each test builds a bare task object by
 * hand, without opening an episode, then runs it and advances the clock in small steps. Scales and
 * the completion count are read just before and just after the moment at which a step should end.
 */
#include <gtest/gtest.h>

#include "EpisodeFixture.h"
#include "ui/CleaningSetType.h"

namespace {

using Brimlet::StructureTask;
using State = Brimlet::StructureTask::E_State;

class PropOptionTest : public brimtest::EpisodeFixture {
protected:
    void SetUp() override {
        EpisodeFixture::SetUp();
        MakeLobby();
        User().episode = 1;
    }
    /// A task object whose option root holds `option` with pieces of the given scales.
    StructureTask* MakeTask(const char* option, std::vector<float> pieceScales) {
        rt::GameObject* go = rt::GameObject::Create("Task");
        rt::GameObject* root = rt::GameObject::Create("Options", go->transform());
        rt::GameObject* o = rt::GameObject::Create(option, root->transform());
        for (float s : pieceScales) {
            // Pieces of one name: each must get its own scale back.
            rt::GameObject* piece = rt::GameObject::Create("Piece", o->transform());
            piece->transform()->SetLocalScale({s, s, s});
        }
        // The option, its pieces and transTask are all in place before BrimAwake, so the task
        // wakes on a complete tree.
        StructureTask* task = go->AddComponent<StructureTask>();
        task->transTask = root->transform();
        task->BrimAwake();
        return task;
    }
    // Child 0 is the only option MakeTask creates, and x is enough because the pieces are scaled
    // evenly on all axes.
    static float ScaleOf(const StructureTask& task, int piece) {
        return task.transTask->GetChild(0)->GetChild(piece)->localScale().x;
    }
    int completions = 0;
};

TEST_F(PropOptionTest, AnAddedOptionsPiecesPopInOneAfterAnother) {
    StructureTask* task = MakeTask("1", {1, 1, 1});
    task->Execute("001_04", State::PROGRESSIVE, [this] { ++completions; });  // an addition
    // The checks fit pops of 0.1 s starting at 0.1, 0.2 and 0.3 s. A piece waits at 1.1 until its
    // turn and settles at 1.0, so the third is still at 1.1 after 0.22 s and done by 0.42 s.
    // Completion at 0.4 + 0.8 = 1.2 s falls between the checks at 1.15 and 1.25 s.
    Advance(0.05);
    EXPECT_FLOAT_EQ(ScaleOf(*task, 0), 1.1f) << "the first piece starts after 0.1 s";
    Advance(0.17);  // 0.22 s: the first piece's pop is over
    EXPECT_FLOAT_EQ(ScaleOf(*task, 0), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(*task, 2), 1.1f);
    Advance(0.2);  // 0.42 s: the last piece is in
    EXPECT_FLOAT_EQ(ScaleOf(*task, 2), 1.0f);
    EXPECT_EQ(completions, 0);
    Advance(0.73);  // 1.15 s
    EXPECT_EQ(completions, 0) << "the run goes on 0.8 s after the last piece";
    Advance(0.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(PropOptionTest, ACleanedRemovalShrinksAfterItsCleaning) {
    // With no pieces under it, the option object itself is what shrinks.
    StructureTask* task = MakeTask("-1", {});
    task->transTask->GetChild(0)->gameObject()->AddComponent<Brimlet::CleaningSetType>();
    task->Execute("001_01", State::PROGRESSIVE, [this] { ++completions; });  // a removal
    Advance(1.15);
    EXPECT_FLOAT_EQ(task->transTask->GetChild(0)->localScale().x, 1.0f);
    Advance(0.2);
    EXPECT_FLOAT_EQ(task->transTask->GetChild(0)->localScale().x, 0.0f);
    Advance(0.7);  // 2.05 s
    EXPECT_EQ(completions, 0);
    Advance(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(task->gameObject()->activeSelf()) << "a removed task hides at its end";
}

TEST_F(PropOptionTest, TheReplayPutsARemovalBackAndRemovesItAgain) {
    // Unequal scales under the same piece name show that each piece is restored from its own
    // value, not looked up by name.
    StructureTask* task = MakeTask("-1", {2, 3});
    task->Execute("001_01", State::PROGRESSIVE, nullptr);
    Advance(2);
    ASSERT_FLOAT_EQ(ScaleOf(*task, 0), 0);
    ASSERT_FLOAT_EQ(ScaleOf(*task, 1), 0);
    // A finished removal hides its task object, so it has to be active again before the replay.
    task->gameObject()->SetActive(true);
    task->InstallDefault(Brimlet::E_VestoraWay::REMOVE);
    EXPECT_FLOAT_EQ(ScaleOf(*task, 0), 2);
    EXPECT_FLOAT_EQ(ScaleOf(*task, 1), 3);
    EXPECT_TRUE(task->transTask->GetChild(0)->gameObject()->activeSelf());
    task->InstallFinale(1);
    Advance(1);
    EXPECT_FLOAT_EQ(ScaleOf(*task, 0), 0);
    EXPECT_FLOAT_EQ(ScaleOf(*task, 1), 0);
    // The finale shrinks the option as well as its pieces.
    EXPECT_FLOAT_EQ(task->transTask->GetChild(0)->localScale().x, 0);
}

}  // namespace
