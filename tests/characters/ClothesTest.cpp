// Wearing clothes on the lobby character: slots and items shown, body parts hidden, the towel
// and slipper, the outfit dressed at an episode's set-up, the worn pins and the order of wears.
#include "characters/CharacterManager.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "characters/ClothesAsset.h"
#include "runtime/render3d/SkinnedMeshRenderer.h"

namespace {

using Brimlet::E_VestoraWay;
using Way = Brimlet::E_VestoraWay;

// Puts clothes on the lobby character and checks which slots, items and body parts end up active.
// A wear is an asynchronous task that loads the episode's clothes if needed, switches items in one
// slot, hides the body parts the item covers and updates the towel, the slippers and the worn
// pins. The helpers wait for that task and read the resulting object tree. Other tests dress a
// whole outfit from the done tasks, or parse the clothes description without a character.
class ClothesTest : public brimtest::CharacterFixture {
protected:
    // The assertion sits in a helper, so a wear that times out fails the test but returns only
    // from here; the test body goes on.
    void Wear(int episode, Way way, int index) { ASSERT_TRUE(Await(Character().WearClothes(episode, way, index))); }
    // Null while nothing is loaded, which Active reads as not shown.
    const rt::Transform* Clothes() { return Character().clothesInstance() ? Character().clothesInstance()->transform() : nullptr; }
    bool Part(std::string_view name) { return Active(Character().transCharacterParts.Get(), name); }
    bool Towel() { return Character().goTowel->activeSelf(); }
    bool Slipper() { return Character()._goSlipper->activeSelf(); }
};

TEST_F(ClothesTest, TheFirstWearHidesEverySlotThenOnlyTheChosenItemShows) {
    Wear(1, Way::Top, 2);
    ASSERT_NE(Clothes(), nullptr);
    EXPECT_TRUE(Active(Clothes(), "Top"));
    EXPECT_TRUE(Active(Clothes(), "Top/2"));
    EXPECT_FALSE(Active(Clothes(), "Top/1"));
    EXPECT_FALSE(Active(Clothes(), "Top/3"));
    for (const char* slot : {"Hat", "Face", "Ear", "Necklace", "Bottom", "OnePiece", "Coat", "Shoes", "Bracelet", "Bag"})
        EXPECT_FALSE(Active(Clothes(), slot)) << slot;

    // A later wear on the same clothes changes only its own slot.
    Wear(1, Way::Hat, 1);
    EXPECT_TRUE(Active(Clothes(), "Top/2"));
    EXPECT_TRUE(Active(Clothes(), "Hat/1"));
    Wear(1, Way::Top, 3);
    EXPECT_TRUE(Active(Clothes(), "Top/3"));
    EXPECT_FALSE(Active(Clothes(), "Top/2"));
    EXPECT_TRUE(Active(Clothes(), "Hat/1"));
}

// Hidden parts add up over the items worn: shoes hide the feet while the one-piece still hides the
// torso and thighs. Taking the clothes off, with index -1, has to bring back the parts of both.
TEST_F(ClothesTest, ItemsHideTheBodyPartsTheyNameAndTheUnclothedBodyWearsTowelAndSlippers) {
    Wear(1, Way::UNWEAR, -1);
    EXPECT_TRUE(Towel());
    EXPECT_TRUE(Slipper());

    Wear(1, Way::OnePiece, 1);
    EXPECT_FALSE(Part("Torso"));
    EXPECT_FALSE(Part("ThighL"));
    EXPECT_FALSE(Part("ThighR"));
    EXPECT_TRUE(Part("Head"));
    EXPECT_FALSE(Towel()) << "any slot takes the towel off";
    EXPECT_TRUE(Slipper()) << "only shoes take the slippers off";

    Wear(1, Way::Shoes, 2);
    EXPECT_FALSE(Part("FootL"));
    EXPECT_FALSE(Part("FootR"));
    EXPECT_FALSE(Slipper());
    EXPECT_FALSE(Part("Torso")) << "the one-piece still hides what it hid";

    Wear(1, Way::UNWEAR, -1);
    for (const char* part : {"Torso", "ThighL", "ThighR", "FootL", "FootR"}) EXPECT_TRUE(Part(part)) << part;
    EXPECT_TRUE(Towel());
    EXPECT_TRUE(Slipper());
}

TEST_F(ClothesTest, ClothesMeshesFollowTheBodysBones) {
    Wear(1, Way::Hat, 1);
    rt::Transform* head = Character().transRootBone->Find("Spine/Chest/Neck/Head");
    ASSERT_NE(head, nullptr);
    // The true includes inactive objects, so meshes in hidden slots are checked too; they must
    // already follow the body when their item is shown later.
    for (rt::SkinnedMeshRenderer* mesh : Character().clothesInstance()->GetComponentsInChildren<rt::SkinnedMeshRenderer>(true)) {
        ASSERT_EQ(mesh->bones.size(), 1u);
        ASSERT_TRUE(mesh->bones[0]);
        EXPECT_TRUE(mesh->bones[0]->IsChildOf(Character().transRootBone.Get()) || mesh->bones[0].Get() == Character().transRootBone.Get());
        // A mesh sits under its item and the item under its slot, so two steps up from a mesh in
        // "Hat/1" give "Hat".
        if (mesh->transform()->parent()->parent()->gameObject()->name() == "Hat") {
            EXPECT_EQ(mesh->bones[0].Get(), head);
        }
    }
    EXPECT_FALSE(Active(Clothes(), "Hips")) << "the clothes' own skeleton is retired";

    // A mesh without a root bone keeps its bones.
    rt::GameObject* loose = rt::GameObject::Create("Loose");
    auto* mesh = loose->AddComponent<rt::SkinnedMeshRenderer>();
    // Named like a bone of the body on purpose: if bones were swapped by name here too, this one
    // would be replaced and the check would fail.
    rt::Transform* own = rt::GameObject::Create("Head", loose->transform())->transform();
    mesh->bones = {rt::Handle<rt::Transform>(own)};
    Brimlet::CharacterManager::ChangeBones(*mesh, Character().transRootBone.Get());
    EXPECT_EQ(mesh->bones[0].Get(), own);
}

TEST_F(ClothesTest, ClothesThatCannotBeLoadedAreLoggedAndLeaveTheBodyAsItWas) {
    Wear(4, Way::Top, 1);  // episode 4's clothes come from a bundle that is not downloaded here
    EXPECT_EQ(Character().clothesInstance(), nullptr);
    // A failed load must clear the loading flag as well, so that the wear further down can load
    // episode 1's clothes.
    EXPECT_FALSE(Character().isLoadingClothes());
    EXPECT_TRUE(Part("Torso"));
    EXPECT_GT(problems().size(), loadProblems);
    Wear(1, Way::Top, 1);
    EXPECT_TRUE(Active(Clothes(), "Top/1")) << "a later wear loads again";
}

// Both wears are asked for before a frame runs, and only the second is awaited. The first being
// done by then shows that they finish in order, so option 3 is applied last.
TEST_F(ClothesTest, OverlappingWearsFinishInTheOrderAskedSoTheLastChoiceShows) {
    // Two taps in one frame, while the clothes are still loading.
    auto first = Character().WearClothes(1, Way::Top, 1);
    auto second = Character().WearClothes(1, Way::Top, 3);
    EXPECT_TRUE(Character().isLoadingClothes());
    ASSERT_TRUE(Await(second));
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(Active(Clothes(), "Top/3"));
    EXPECT_FALSE(Active(Clothes(), "Top/1"));
}

TEST_F(ClothesTest, WornPinsAreOnlyForTasksDoneInTheEpisodeShown) {
    Wear(1, Way::Top, 1);
    EXPECT_TRUE(Character().pinContainer->pins().empty()) << "001_02 is not done: no pin, so no free change";
    // Only the done record changes between the two checks, and the pins are rebuilt by the next
    // wear, so Top has to be worn again before the pin appears.
    Done(1, "001_02", 2);
    Wear(1, Way::Top, 2);
    ASSERT_EQ(Character().pinContainer->pins().size(), 1u);
    EXPECT_EQ(Character().pinContainer->pins().begin()->second.taskId, "001_02");
    Wear(1, Way::Shoes, 1);
    EXPECT_EQ(Character().pinContainer->pins().size(), 1u) << "001_03 is undone, and has one option anyway";
}

// One row of the outfit test: the user's state before set-up, the clothes object expected and the
// item paths that must be active in it.
struct InitCase {
    const char* name;
    int episode, highest;
    std::vector<std::pair<int, std::pair<std::string, int>>> done;  // episode, task, option
    const char* clothes;
    std::vector<const char*> shown;
};

TEST_F(ClothesTest, TheOutfitAtAnEpisodesSetUp) {
    const InitCase cases[] = {
        {"first episode, nothing worn yet: the default outfit", 1, 1, {}, "clothes_000", {"Top/-1", "Bottom/-1", "Shoes/-1"}},
        {"a clothes task done here: its choice", 1, 1, {{1, {"001_02", 3}}}, "clothes_001", {"Top/3"}},
        {"a new episode: the previous one's outfit", 2, 2, {{1, {"001_02", 2}}, {1, {"001_04", 1}}}, "clothes_001", {"Top/2", "Hat/1"}},
    };
    for (const InitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one character, so the clothes and done tasks of the last case are
        // removed first; otherwise its items could still be showing.
        Character().ReleaseClothesInstance(0);
        User().taskData().doneTaskList.clear();
        User().episode = c.episode;
        User().commonData().highestEpisode = c.highest;
        // The done tasks and both episode numbers must be in place before SetInitClothes, which
        // chooses the outfit from them.
        for (const auto& [episode, task] : c.done) Done(episode, task.first, task.second);
        ASSERT_TRUE(Await(Character().SetInitClothes()));
        ASSERT_NE(Clothes(), nullptr);
        EXPECT_EQ(Character().clothesInstance()->name(), c.clothes);
        for (const char* path : c.shown) EXPECT_TRUE(Active(Clothes(), path)) << path;
    }
}

TEST_F(ClothesTest, TheServersClothesDescriptionHoldsEverySlotAndABrokenOneIsRefused) {
    std::ifstream file(std::string(BRIM_CONTENT_DIR) + "/ResourceAssets/clothes004/clothes_004.json");
    ASSERT_TRUE(file) << "the episode-4 clothes";
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::optional<Brimlet::ClothesDesc> desc = Brimlet::ParseClothesJson(text, "clothes_004");
    ASSERT_TRUE(desc.has_value());
    EXPECT_EQ(desc->name, "clothes_004");
    // Eleven slots are the ten listed in the first test plus Top.
    ASSERT_EQ(desc->slots.size(), 11u);
    for (const auto& slot : desc->slots) EXPECT_FALSE(slot.items.empty()) << slot.name;
    EXPECT_EQ(problems().size(), loadProblems);

    EXPECT_FALSE(Brimlet::ParseClothesJson("{\"version\": 1", "broken").has_value());
    EXPECT_FALSE(Brimlet::ParseClothesJson("{\"version\": 2, \"slots\": []}", "future").has_value());
    // The first text is cut off and the second has version 2. Each is refused with one logged
    // problem, so the count goes up by two, while the good description above added none.
    EXPECT_EQ(problems().size(), loadProblems + 2);
}

}  // namespace
