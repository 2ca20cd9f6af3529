/*
 * Feeds JSON text and files to the skeleton and animator loaders and checks both outcomes. Broken
 * input must give a null result plus a single entry in the fixture's problem list, and that entry
 * has to state the reason. Good input must give a controller that an Animator can run: the popup
 * test writes a file, loads it, sets a parameter and steps frames until the clip's curves and
 * event have taken effect. The problem list is shared by all cases of a test, so each table loop
 * measures its growth instead of its size.
 */
#include "runtime/animation/AnimationJson.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"
#include "support/HeadlessFixture.h"

namespace {

class AnimationJsonTest : public brimtest::HeadlessFixture {};

TEST_F(AnimationJsonTest, BrokenSkeletonFilesAreRejectedWithTheirReason) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    // Most of these texts leave out "format" and still have to fail for the listed reason alone,
    // so a missing format must not add a problem of its own. The reason is matched as a substring,
    // which leaves the rest of the wording free to change.
    const Case cases[] = {
        {"not json", "{\"bones\": [", "not valid JSON"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"future format", R"({"format": 2})", "format"},
        {"parent after child", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "parent"},
        {"slot without bone", R"({"slots": [{"name": "s", "bone": "nope"}]})", "no bone 'nope'"},
        {"no duration", R"({"animations": [{"name": "IDLE"}]})", "'duration' is missing"},
        {"wrong type", R"({"bones": [{"name": "a", "x": "left"}]})", "'x' is not a number"},
        {"unknown timeline", R"({"bones": [{"name": "a"}], "animations": [{"name": "A", "duration": 1,
            "timelines": [{"type": "shear", "bone": "a"}]}]})", "unknown timeline type"},
        {"keys out of order", R"({"bones": [{"name": "a"}], "animations": [{"name": "A", "duration": 1,
            "timelines": [{"type": "rotate", "bone": "a", "keys": [{"time": 1}, {"time": 0}]}]}]})", "time order"},
        {"duplicate animation", R"({"animations": [{"name": "A", "duration": 1}, {"name": "A", "duration": 2}]})",
         "two animations"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases have already added their problems, so the count is taken anew before each
        // parse. Growth by exactly one means a rejected file reports its first fault and stops.
        // The ASSERT also guards the back() calls below, which need a list that is not empty.
        const size_t before = problems().size();
        EXPECT_EQ(rt::ParseSkeletonJson(c.text, c.name), nullptr);
        ASSERT_EQ(problems().size(), before + 1);
        EXPECT_NE(problems().back().find(c.reason), std::string::npos) << problems().back();
        // The second argument of the parser is the source's name, and the message has to repeat it
        // so that a reader knows which file failed.
        EXPECT_NE(problems().back().find(c.name), std::string::npos);
    }
    // A file that cannot be opened fails the same way as bad content: null, with the file named in
    // the problem.
    EXPECT_EQ(rt::LoadSkeletonFile(dataDir() / "missing.json"), nullptr);
    EXPECT_NE(problems().back().find("missing.json"), std::string::npos);
}

TEST_F(AnimationJsonTest, AnimatorFileBuildsAControllerThatPlays) {
    const std::filesystem::path file = dataDir() / "popup.json";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the loader opens it.
    std::ofstream(file) << R"({
      "format": 1,
      "parameters": [{"name": "bOpen", "type": "bool", "default": 0}],
      "clips": [{"name": "scale_in", "length": 0.5,
                 "curves": [{"property": "ScaleX", "keys": [[0, 0], [0.5, 1]]},
                            {"path": "Dim", "property": "Active", "keys": [[0, 1]]}],
                 "events": [{"time": 0.5, "handler": "OnShown"}]}],
      "layers": [{"name": "Base", "default": "HIDDEN",
                  "states": [{"name": "HIDDEN", "length": 0}, {"name": "FX_PopupScaleIn", "clip": "scale_in"}],
                  "transitions": [{"from": "HIDDEN", "to": "FX_PopupScaleIn",
                                   "conditions": [{"parameter": "bOpen", "op": "IsTrue"}]}]}]})";
    const auto controller = rt::LoadAnimatorFile(file);
    ASSERT_TRUE(controller);
    auto* popup = rt::GameObject::Create("popup");
    auto* dim = rt::GameObject::Create("Dim", popup->transform());
    // Dim starts inactive so that the clip's Active key, value 1 at time 0, has something to
    // change. The curve finds the object by its name under the popup, so "Dim" must match the path
    // in the JSON.
    dim->SetActive(false);
    auto* animator = popup->AddComponent<rt::Animator>();
    animator->SetController(controller);
    bool shown = false;
    animator->SetEventHandler("OnShown", [&] { shown = true; });
    animator->SetBool("bOpen", true);
    // Setting the parameter does not switch the state by itself; the transition is taken while
    // frames are stepped.
    AdvanceFrames(2);
    EXPECT_EQ(animator->GetCurrentState().name, "FX_PopupScaleIn");
    EXPECT_TRUE(dim->activeSelf());
    // 30 frames of 1/60 s are 0.5 s, the clip's full length. With the frames already run this
    // reaches the event at 0.5 s and the last ScaleX key, whose value is then held exactly.
    AdvanceFrames(30);
    EXPECT_TRUE(shown);
    EXPECT_EQ(popup->transform()->localScale().x, 1);
    EXPECT_TRUE(problems().empty());
}

TEST_F(AnimationJsonTest, BrokenAnimatorFilesAreRejectedWithTheirReason) {
    struct Case {
        // A std::string, because the nesting case is put together at run time.
        std::string text;
        const char* reason;
    };
    // The number cases cover separate limits: 1e10 is whole but beyond a 32-bit int, 2.5 fits but
    // is not whole, and -1e300 shows that a condition's value is checked like a parameter's
    // default. A length of 1e300 is a valid double but too large for a float. The 200 nested
    // arrays must end in a reported problem, not in exhausted stack.
    const Case cases[] = {
        {R"({"clips": [{"name": "c"}]})", "'length' is missing"},
        {R"({"clips": [{"name": "c", "length": 1, "curves": [{"property": "Wobble"}]}]})", "unknown property"},
        {R"({"clips": [{"name": "c", "length": 1, "curves": [{"property": "ScaleX", "keys": [[0]]}]}]})", "[time, value]"},
        {R"({"layers": [{"states": [{"name": "A", "clip": "nope"}]}]})", "no clip 'nope'"},
        {R"({"layers": [{"default": "B", "states": [{"name": "A", "length": 1}]}]})", "no default state"},
        {R"({"layers": [{"states": [{"name": "A", "length": 1}], "transitions": [{"to": "B"}]}]})", "transition"},
        {R"({"parameters": [{"name": "p", "type": "float"}]})", "bool or int"},
        {R"({"parameters": [{"name": "p", "type": "int", "default": 1e10}]})", "whole number in range"},
        {R"({"parameters": [{"name": "p", "type": "int", "default": 2.5}]})", "whole number in range"},
        {R"({"layers": [{"states": [{"name": "A", "length": 1}], "transitions": [{"to": "A",
            "conditions": [{"parameter": "p", "op": "Equals", "value": -1e300}]}]}]})", "whole number in range"},
        {R"({"clips": [{"name": "c", "length": 1e300}]})", "out of range"},
        {"{\"clips\": " + std::string(200, '[') + std::string(200, ']') + "}", "nested too deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const size_t before = problems().size();
        EXPECT_EQ(rt::ParseAnimatorJson(c.text, "bad"), nullptr);
        ASSERT_EQ(problems().size(), before + 1);
        EXPECT_NE(problems().back().find(c.reason), std::string::npos) << problems().back();
    }
}

}  // namespace
