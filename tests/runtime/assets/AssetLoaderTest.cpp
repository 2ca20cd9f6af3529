// Templates, sprites and text by name, with placeholders for what is missing.
#include <gtest/gtest.h>

#include <fstream>

#include "runtime/GameObject.h"
#include "runtime/Routine.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/audio/AudioClip.h"
#include "support/HeadlessFixture.h"

namespace {

// Gives the tests a "Popup" template in the engine's asset loader and a way to put files into the
// content folder while a test runs.
class AssetLoaderTest : public brimtest::HeadlessFixture {
protected:
    rt::AssetLoader& loader() { return engine().assets(); }
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The builder receives the parent, creates the root under it and returns the root. The
        // position is a local one, so 25 is measured from the parent and not from the world's
        // origin.
        loader().RegisterTemplate("Popup", [](rt::Transform* parent) {
            rt::GameObject* root = rt::GameObject::Create("Popup", parent);
            root->transform()->SetLocalPosition({0, 25, 0});
            rt::GameObject::Create("BtnClose", root->transform());
            return root;
        });
    }
    // Takes a path with its extension, while the loader is asked for names without one. Folders
    // are made first because a file stream does not create them, and binary mode keeps each "\n" a
    // single byte for the exact text comparison. The stream is a temporary, so the file is closed
    // before the method returns.
    void Write(const std::filesystem::path& relative, const std::string& text) {
        const auto path = dataDir() / "content" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(AssetLoaderTest, TemplateIsBuiltUnderItsParentKeepingItsLocalPlacement) {
    rt::GameObject* canvas = rt::GameObject::Create("Canvas");
    // Off the origin on purpose: had the popup kept its world placement instead, its local
    // position would be (-100, -75, 0).
    canvas->transform()->SetLocalPosition({100, 100, 0});
    rt::GameObject* popup = loader().Instantiate("Popup", canvas->transform());
    EXPECT_EQ(popup->transform()->parent(), canvas->transform());
    EXPECT_EQ(popup->transform()->localPosition(), (rt::Vec3{0, 25, 0}));
    EXPECT_NE(popup->transform()->Find("BtnClose"), nullptr);
    EXPECT_TRUE(problems().empty());
}

TEST_F(AssetLoaderTest, UnknownNamesGiveAPlaceholderAndOneError) {
    rt::GameObject* missing = loader().Instantiate("PopupNothing");
    EXPECT_EQ(missing->name(), "Missing PopupNothing");
    // The repeat adds no error, so the three counted below are one each for the template, the
    // sprite and the text.
    loader().Instantiate("PopupNothing");
    rt::SpriteRef sprite = loader().LoadSprite("no_such_piece");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "placeholder");
    EXPECT_FALSE(loader().LoadText("no_such_table").has_value());
    EXPECT_EQ(problems().size(), 3u) << "one error per missing name, not per request";
}

TEST_F(AssetLoaderTest, AMissingSpriteIsLookedForOnceAsTheOtherAssetsAre) {
    // A skeleton asks for its sprites every frame: a miss must not search the folder each time.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89\0\0\0\x0b"
                          "IDAT\x78\x9c\x63\xf8\x0f\x04\0\x09\xfb\x03\xfd\xfb\x5e\x6b\x2b\0\0\0\0IEND\xae\x42\x60\x82",
                          68);
    // The picture holds zero bytes, so its string is built with an explicit length; otherwise it
    // would end at the first zero.
    Write("sprites/piece_there.png", png);
    EXPECT_EQ(loader().LoadSprite("piece_there")->name, "piece_there");

    EXPECT_EQ(loader().LoadSprite("piece_late")->name, "placeholder");
    // The file arrives after the first request has failed, so getting the placeholder again shows
    // that the folder was not searched a second time.
    Write("sprites/piece_late.png", png);
    EXPECT_EQ(loader().LoadSprite("piece_late")->name, "placeholder") << "the miss is remembered";
    EXPECT_EQ(problems().size(), 1u);

    auto registered = std::make_shared<rt::Sprite>();
    registered->name = "piece_late";
    // Registering a sprite replaces the remembered miss of the same name, and the same object is
    // handed out.
    loader().RegisterSprite(registered);
    EXPECT_EQ(loader().LoadSprite("piece_late"), registered);
}

TEST_F(AssetLoaderTest, SeveralAsyncLoadsCompleteInOrderInALaterFrame) {
    std::vector<std::string> order;
    rt::GameObject* canvas = rt::GameObject::Create("Canvas");
    auto a = loader().InstantiateAsync("Popup", canvas->transform());
    auto b = loader().InstantiateAsync("Popup", nullptr);
    a.Then([&](rt::Handle<rt::GameObject> go) { order.push_back(go ? "a under " + go->transform()->parent()->name() : "a none"); });
    b.Then([&](rt::Handle<rt::GameObject> go) { order.push_back(go && !go->transform()->parent() ? "b root" : "b ?"); });
    EXPECT_FALSE(a.IsDone());
    AdvanceFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a under Canvas", "b root"}));
}

TEST_F(AssetLoaderTest, AsyncLoadUnderAParentThatWentGivesNothing) {
    rt::GameObject* canvas = rt::GameObject::Create("Canvas");
    auto load = loader().InstantiateAsync("Popup", canvas->transform());
    // The parent goes while the load is pending. The load must still finish, with an empty handle,
    // or whoever waits for it would wait forever.
    rt::Destroy(canvas);
    AdvanceFrames(3);
    ASSERT_TRUE(load.IsDone());
    bool empty = false;
    load.Then([&](rt::Handle<rt::GameObject> go) { empty = !go; });
    // Running a frame keeps the check independent of whether a callback added to a finished load
    // is called at once or later.
    AdvanceFrames(1);
    EXPECT_TRUE(empty);
}

TEST_F(AssetLoaderTest, TextFromContentAndNamesThatLeaveTheFolder) {
    Write("text/stringtable.csv", "id,ko\n130002,x\n");
    EXPECT_EQ(loader().LoadText("text/stringtable").value_or(""), "id,ko\n130002,x\n");
    EXPECT_FALSE(loader().LoadText("../prefs.txt").has_value()) << "names stay inside the content folder";
    EXPECT_FALSE(loader().LoadText("/etc/passwd").has_value());
}

}  // namespace

namespace {

TEST_F(AssetLoaderTest, SkeletonsAndSoundsByNameWithSilentFallback) {
    Write("skeletons/PIECE.json", R"({"name": "PIECE", "bones": [{"name": "root"}], "slots": [], "skins": [],
                                       "animations": [{"name": "IDLE", "duration": 0.5, "timelines": []}]})");
    Write("skeletons/BROKEN.json", "{ not json");
    EXPECT_NE(loader().LoadSkeleton("PIECE"), nullptr);
    EXPECT_EQ(loader().LoadSkeleton("PIECE"), loader().LoadSkeleton("PIECE")) << "loaded once, shared";
    EXPECT_EQ(loader().LoadSkeleton("BROKEN"), nullptr);
    EXPECT_EQ(loader().LoadSkeleton("NOTHING"), nullptr);
    // A missing sound gives a clip of length zero, whereas a missing or unreadable skeleton gives
    // null that the caller has to check.
    auto clip = loader().LoadClip("kx_sfx_missing");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->length(), 0.0f);
    loader().LoadClip("kx_sfx_missing");
    EXPECT_EQ(problems().size(), 3u) << "the broken file, the missing skeleton and the missing sound, once each";
}

}  // namespace
