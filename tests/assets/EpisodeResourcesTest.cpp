// The shared episode art by slot and index, and the template registry by name.
#include "assets/EpisodeResources.h"

#include <gtest/gtest.h>

#include "foundation/ResourceManager.h"
#include "support/HeadlessFixture.h"

namespace {

using Brimlet::EpisodeResources;
using Brimlet::ResourceManager;

// Tests fill the art arrays with these sprites and read them back through NameOf, so the element a
// getter picks shows up as plain text and an empty reference as "none".
rt::SpriteRef Art(const char* name) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->name = name;
    return sprite;
}

std::string NameOf(const rt::SpriteRef& sprite) { return sprite ? sprite->name : "none"; }

class EpisodeResourcesTest : public brimtest::HeadlessFixture {};

TEST_F(EpisodeResourcesTest, IconsAndBackgroundsBySlotWithEverySlotOutsideGivingNone) {
    EpisodeResources* art = EpisodeResources::Instance();
    // Slots are not plain indexes here: slot 1 gives the first element, 2 the second and 99 the
    // last, while slot 0 has no mini icon.
    art->arrTaskMiniIcon = {Art("mini1"), Art("mini2"), Art("mini99")};
    // Slots 2 and 99 both reach element 2, "def99", and slot 100 reaches element 3. Unlike the
    // mini icons, slot 0 has a picture.
    art->arrTaskDefaultIcon = {Art("def0"), Art("def1"), Art("def99"), Art("def100")};
    art->arrNarrativeBg = {Art("bg0"), Art("bg1")};
    struct Case {
        int slot;
        const char* mini;
        const char* def;
    } cases[] = {{1, "mini1", "def1"}, {2, "mini2", "def99"}, {99, "mini99", "def99"}, {100, "none", "def100"},
                 {0, "none", "def0"},  {-1, "none", "none"},  {7, "none", "none"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(NameOf(art->GetTaskMiniIconSprite(c.slot)), c.mini);
        EXPECT_EQ(NameOf(art->GetTaskDefaultIconSprite(c.slot)), c.def);
    }
    EXPECT_EQ(NameOf(art->GetNarrativeBackground(1)), "bg1");
    EXPECT_EQ(NameOf(art->GetNarrativeBackground(2)), "none");  // the array's length
    EXPECT_EQ(NameOf(art->GetNarrativeBackground(-1)), "none");
    art->arrCharacter2DFace = {"Me", "Mom"};
    EXPECT_EQ(art->GetPrefabByString("Mom"), "Mom");
    EXPECT_EQ(art->GetPrefabByString("Dad"), "");
}

TEST_F(EpisodeResourcesTest, ARepeatedTemplateNameKeepsTheFirstAndLogsOneError) {
    int built = 0;
    // Each maker writes its own id into built, so the id tells which of two templates with the
    // same name ran. It returns null because the test needs the call and not an object.
    auto make = [&](const char* name, int id) {
        return Brimlet::Template(name, [&built, id](rt::Transform*) -> rt::GameObject* {
            built = id;
            return nullptr;
        });
    };
    ResourceManager* registry = ResourceManager::Instance();
    registry->resourceList = {make("eff_boxpop", 1), make("BELT_BODY", 2), make("eff_boxpop", 3)};
    // The errors are counted as a difference, so problems logged before BrimAwake do not matter.
    const std::size_t before = problems().size();
    registry->BrimAwake();
    EXPECT_EQ(problems().size() - before, 1u);
    // Ids 1 and 3 share this name; built becoming 1 shows that the earlier entry was kept.
    registry->Get("eff_boxpop").Instantiate();
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(registry->Get("BELT_BODY"));
    EXPECT_FALSE(registry->Get("BELT_CORNER"));
}

}  // namespace
