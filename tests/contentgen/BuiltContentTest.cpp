// Every asset name the code loads exists in the content the build made, with an authored length
// for every animation; the bundle families read back as the bundle loaders read them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "BundlePacker.h"
#include "assets/AssetNames.h"
#include "platform/Bundle.h"
#include "platform/BundleManifest.h"
#include "runtime/animation/AnimationJson.h"

namespace {

namespace fs = std::filesystem;

// Both roots are fixed at compile time and point at real build output, so the content has to be
// built before these tests run.
const fs::path kContent = BRIM_BUILT_CONTENT_DIR;
const fs::path kServer = BRIM_CONTENT_SERVER_DIR;

// The error_code overloads make a missing path come back as false, not as an exception. The size
// is asked for only once the path is known to be a regular file.
bool NonEmptyFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0;
}

// The names come from the code's own lists, so a name added there without matching content fails
// here. A sprite needs two files, the picture and its sidecar.
TEST(BuiltContentTest, EverySpriteAndSoundTheCodeLoadsIsBuilt) {
    for (const std::string& name : assets::SpriteNames()) {
        EXPECT_TRUE(NonEmptyFile(kContent / "sprites" / (name + ".png"))) << "sprite " << name;
        EXPECT_TRUE(NonEmptyFile(kContent / "sprites" / (name + ".sprite"))) << "sprite sidecar " << name;
    }
    std::vector<std::string_view> sounds;
    // Looping over addresses in braces works only while both music lists have the same type; the
    // effect lists are appended separately.
    for (const auto* list : {&assets::kLobbyBgm, &assets::kGameBgm}) sounds.insert(sounds.end(), list->begin(), list->end());
    sounds.insert(sounds.end(), assets::kLobbySfx.begin(), assets::kLobbySfx.end());
    sounds.insert(sounds.end(), assets::kGameSfx.begin(), assets::kGameSfx.end());
    for (std::string_view name : sounds) {
        const fs::path wav = kContent / "sounds" / (std::string(name) + ".wav");
        // This has to be an ASSERT: the file_size call below has no error_code and would throw for
        // a missing file.
        ASSERT_TRUE(NonEmptyFile(wav)) << "sound " << name;
        // A 44-byte header and at least a few milliseconds of samples.
        EXPECT_GT(fs::file_size(wav), 44u + 200u) << "sound " << name;
    }
}

TEST(BuiltContentTest, EverySkeletalAnimationAndAnimatorStateHasALength) {
    for (const assets::AnimatedVisual& visual : assets::SkeletonVisuals()) {
        const auto data = rt::LoadSkeletonFile(kContent / "skeletons" / (visual.name + ".json"));
        // The loader's result is dereferenced right after this, so a skeleton that did not load
        // must stop the test here.
        ASSERT_TRUE(data) << "skeleton " << visual.name;
        for (const std::string& animation : visual.animations) {
            const rt::SkeletonAnimationData* a = data->FindAnimation(animation);
            ASSERT_TRUE(a) << visual.name << " has no animation " << animation;
            EXPECT_GT(a->duration, 0) << visual.name << " " << animation;
        }
    }
    const auto normal = rt::LoadSkeletonFile(kContent / "skeletons" / "NORMAL_SPINE.json");
    ASSERT_TRUE(normal);
    // Block skins are looked up in this one skeleton only, so a new entry in the skin list needs a
    // skin in NORMAL_SPINE.
    for (std::string_view skin : assets::kBlockSkins) EXPECT_TRUE(normal->FindSkin(skin)) << "skin " << skin;

    for (const assets::AnimatedVisual& visual : assets::AnimatorVisuals()) {
        const auto controller = rt::LoadAnimatorFile(kContent / "animators" / (visual.name + ".json"));
        ASSERT_TRUE(controller) << "animator " << visual.name;
        for (const std::string& state : visual.animations) {
            const rt::AnimatorState* found = nullptr;
            // A state may sit in any layer, so all of them are searched by name.
            for (const rt::AnimatorLayer& layer : controller->layers)
                for (const rt::AnimatorState& s : layer.states)
                    if (s.name == state) found = &s;
            ASSERT_TRUE(found) << visual.name << " has no state " << state;
            // A state with a clip takes its length from the clip; only a state without one uses
            // its own length field.
            EXPECT_GT(found->clip ? found->clip->length : found->length, 0) << visual.name << " " << state;
        }
    }
}

TEST(BuiltContentTest, EverySpriteASkeletonShowsIsBuilt) {
    // Walks the folder, not the name lists, so skeletons that no list mentions are checked too.
    // Everything in the folder has to load as a skeleton, so a stray file there fails the test.
    for (const auto& entry : fs::directory_iterator(kContent / "skeletons")) {
        const auto data = rt::LoadSkeletonFile(entry.path());
        ASSERT_TRUE(data) << entry.path();
        for (const rt::SkinData& skin : data->skins)
            for (const rt::SkinData::Entry& e : skin.entries)
                EXPECT_TRUE(NonEmptyFile(kContent / "sprites" / (e.attachment.sprite + ".png")))
                    << data->name << " shows " << e.attachment.sprite;
    }
}

// Read in binary mode so that the comparisons see the exact bytes. A file that cannot be opened
// gives an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Follows the chain a loader needs: the file named after the platform holds the manifest, the
// manifest names the bundles with their hashes, and each bundle file must hash to the value given
// there.
TEST(BuiltContentTest, ResourceFamilyHoldsTheLaterEpisodesWithMatchingHashes) {
    const fs::path folder = kServer / "AssetBundles/10/ResourceAssets/Android";
    const auto platformBundle = platform::Bundle::OpenFile(folder / "Android");
    ASSERT_TRUE(platformBundle);
    const auto json = platformBundle->Read(platform::BundleManifest::kManifestEntry);
    ASSERT_TRUE(json);
    const auto manifest = platform::BundleManifest::Parse(platform::ToString(*json), "resource manifest");
    ASSERT_TRUE(manifest);
    std::set<std::string> names;
    for (const platform::BundleInfo& b : manifest->bundles()) {
        names.insert(b.name);
        EXPECT_EQ(platform::Hash128::OfFile(folder / b.name), b.hash) << b.name;
        // The line breaks on both sides make this match a whole line: exactly four blanks, the key
        // and the full hash, with nothing after it.
        EXPECT_NE(ReadText(folder / (b.name + ".manifest")).find("\n    Hash: " + b.hash.ToHex() + "\n"), std::string::npos) << b.name;
    }
    // Only missing names fail; the family may hold more bundles than the code lists.
    for (const std::string& name : assets::ResourceBundleNames()) EXPECT_TRUE(names.count(name)) << "bundle " << name;
    // The package copy of the text family is the server's, byte for byte.
    const fs::path text = kServer / "AssetBundles/10/TextAssets/Android";
    // Goes from the server's folder to the package, so each server file must have an identical
    // copy. A missing copy reads as empty and differs from any server file that has content.
    for (const auto& entry : fs::directory_iterator(text))
        EXPECT_EQ(ReadText(entry.path()), ReadText(kContent / "TextAssets" / entry.path().filename())) << entry.path();
}

}  // namespace
