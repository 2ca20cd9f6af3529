// The content build on small fixtures: what sprites, sounds and skeletons come out, how bundle
// families read back through the loaders' rules, and broken content stopping the build with the
// file and line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "ContentBuild.h"
#include "Recipe.h"
#include "SoundSynth.h"
#include "SpriteArt.h"
#include "platform/Bundle.h"
#include "platform/BundleManifest.h"
#include "runtime/animation/AnimationJson.h"

namespace contentgen {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder with a source, a package output and a server output, so a build
// here does not touch the real content.
class ContentBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two builds running the same test at once out of each other's way.
        root_ = fs::temp_directory_path() / ("contentgen-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed skips TearDown, and process ids come round again, so leftovers are
        // cleared before the test as well as after it.
        fs::remove_all(root_);
        // The expected error messages begin with "content/", matching this folder's name, so
        // renaming it here means looking at those texts too.
        options_.source = root_ / "content";
        options_.out = root_ / "out";
        options_.server = root_ / "server";
    }
    void TearDown() override { fs::remove_all(root_); }

    // The parent folders are created first because an output stream does not make them. Putting
    // the same path twice replaces the earlier text.
    void Put(const std::string& relative, const std::string& text) {
        const fs::path path = options_.source / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a build reads it.
        std::ofstream(path, std::ios::binary) << text;
    }
    // A missing file reads as an empty string, so it shows up as a failed comparison.
    std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Turns the outcome into text that can be compared: the message of a RecipeError, or "built"
    // when nothing was thrown. It therefore tells a build that wrongly succeeds from one that
    // fails with the wrong message. Other exceptions pass through and fail the test.
    std::string BuildError() {
        try {
            BuildContent(options_);
        } catch (const RecipeError& e) {
            return e.what();
        }
        return "built";
    }

    fs::path root_;
    BuildOptions options_;
};

// The channels are widened to int so that a failed check prints numbers and not characters.
struct Pixel {
    int r, g, b, a;
};
// Rows are stored from the top, four bytes to a pixel. In the ring, x=50 and y=12 give (12 * 100 +
// 50) * 4 = byte 5000. There is no range check, so the point must lie inside the image.
Pixel At(const SpriteImage& image, int x, int y) {
    const uint8_t* p = &image.rgba[static_cast<size_t>((y * image.width + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(ContentBuildTest, ShapesPaintFillOutlineAndGradientWithClearSurroundings) {
    const std::vector<SpriteImage> images = RenderSprites(ParseRecipe(
        "sprite ring size=100,100 pivot=0.5,0.2 border=1,2,3,4 ppu=2\n"
        "circle r=40 fill=#ff0000 outline=#0000ff width=6\n"
        "sprite hollow size=100,100\n"
        "rect w=80 h=80 fill=#00000000 outline=#00ff00 width=4\n"
        "sprite fade size=20,100\n"
        "rect w=20 h=100 fill=#000000 fill2=#ffffff\n",
        "t.art"));
    ASSERT_EQ(images.size(), 3u);
    const SpriteImage& ring = images[0];
    EXPECT_EQ(At(ring, 50, 50).r, 255);
    EXPECT_EQ(At(ring, 50, 50).a, 255);
    // The centre is at 50, so row 12 lies about 38 from it, between 34 and 40, the band that a
    // width of 6 takes up inside the radius of 40.
    EXPECT_EQ(At(ring, 50, 12).b, 255) << "the outline band lies inside the radius";
    EXPECT_EQ(At(ring, 0, 0).a, 0);
    // The sidecar carries what the PNG does not, one line for each setting, with the numbers
    // written as in the recipe.
    EXPECT_EQ(SpriteSidecar(ring), "pivot 0.5 0.2\nborder 1 2 3 4\nppu 2\n");
    EXPECT_EQ(At(images[1], 50, 50).a, 0) << "a clear fill keeps the inside clear";
    // A rectangle 80 high centred in 100 starts at row 10, and its outline of 4 covers rows 10 to
    // 13, so row 11 is outline.
    EXPECT_EQ(At(images[1], 50, 11).g, 255);
    // The blend runs over 100 rows from black to white: row 5 comes to about 13 and row 94 to
    // about 241, so both limits leave room for rounding.
    EXPECT_LT(At(images[2], 10, 5).r, 30) << "fill at the top";
    EXPECT_GT(At(images[2], 10, 94).r, 225) << "fill2 at the bottom";
    const std::vector<uint8_t> png = EncodePng(ring);
    ASSERT_GT(png.size(), 8u);
    // The first byte of a PNG file is not a letter; the three after it spell the name. The size
    // check above keeps these iterators inside the data.
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
}

TEST_F(ContentBuildTest, SoundsLastTheirLengthAsMonoWav) {
    // The voices overlap but stay within the clip: the tone fills 0 to 0.25, the three melody
    // steps 0.2 to 0.5 and the noise 0.4 to 0.5.
    const std::vector<SoundClip> clips = SynthesizeSounds(ParseRecipe(
        "sound beep length=0.5\n"
        "tone wave=square note=A4 length=0.25\n"
        "melody notes=C5:0.1,R:0.1,E5:0.1 start=0.2\n"
        "noise smooth=0.5 start=0.4 length=0.1\n",
        "t.snd"));
    ASSERT_EQ(clips.size(), 1u);
    // Half a second is half the sample rate, whatever the voices add up to, because the length on
    // the sound line decides.
    EXPECT_EQ(clips[0].samples.size(), static_cast<size_t>(kSampleRate / 2));
    const std::vector<uint8_t> wav = EncodeWav(clips[0]);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    // A header of 44 bytes and two bytes for each sample; a second channel would double the data
    // part.
    EXPECT_EQ(wav.size(), 44 + clips[0].samples.size() * 2);
    int16_t peak = 0;
    // Looks for the loudest sample in either direction. A clip of the right length could still be
    // silent, and only the level shows that the voices were mixed in.
    for (int16_t s : clips[0].samples) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
    EXPECT_GT(peak, 3000);
}

// The asset names of a companion text as the text loader finds them: the list between
// "Assets:" and "Dependencies:", items that lie directly in a folder named like the bundle,
// each named by its file name up to the first dot.
std::set<std::string> LoaderAssetNames(const std::string& companion, const std::string& bundle) {
    const size_t from = companion.find("Assets:\n"), to = companion.find("\nDependencies:");
    // Without both headings there is no list, and the empty result then fails the comparison with
    // the bundle's entries.
    if (from == std::string::npos || to == std::string::npos) return {};
    // The 8 is the length of "Assets:" and its line break. The list ends before the line break in
    // front of "Dependencies:".
    std::string list = companion.substr(from + 8, to - from - 8), compact;
    for (size_t i = 0; i < list.size(); ++i) {
        // Each item mark "- " becomes one '?', and the extra step passes over its blank. Other
        // blanks and line breaks are dropped, so a path wrapped over two lines is joined again. A
        // blank inside an asset name would be lost as well, and the build refuses such names.
        if (list.compare(i, 2, "- ") == 0) compact += '?', ++i;
        else if (list[i] != '\n' && list[i] != ' ') compact += list[i];
    }
    std::set<std::string> names;
    std::stringstream in(compact);
    std::string item;
    // The text starts with a '?', so the first piece is empty and is passed over by the check
    // below.
    while (std::getline(in, item, '?')) {
        // Finds the last two slashes, which enclose the folder name. In
        // "Assets/tables/shop_list.csv" they enclose "tables", and what follows up to the dot is
        // "shop_list".
        const size_t slash = item.rfind('/'), before = item.rfind('/', slash - 1);
        if (item.empty() || slash == std::string::npos || before == std::string::npos) continue;
        // The folder is compared in lower case because bundle names are lower case. An item whose
        // direct parent is another folder is left out, even if the bundle's folder comes earlier
        // in its path.
        if (platform::ToLower(item.substr(before + 1, slash - before - 1)) == bundle)
            names.insert(item.substr(slash + 1, item.find('.', slash) - slash - 1));
    }
    return names;
}

TEST_F(ContentBuildTest, FamiliesReadBackAsTheBundleLoadersReadThem) {
    Put("TextAssets/tables/stringtable.csv", "id,ko\n0,a\n130004,x\n");
    Put("TextAssets/tables/shop_list.csv", "id\nx\n0\n");
    Put("TextAssets/rewards/reward_list.csv", "id\nx\n0\n");
    Put("art/ep.art", "bundle episode004\nsprite ep004_door size=10,10\ncircle r=4\n");
    const BuildSummary summary = BuildContent(options_);
    // Text bundles are counted by folder, not by file: the three tables lie in two folders. The
    // art file gives one resource bundle through its "bundle" line.
    EXPECT_EQ(summary.textBundles, 2);
    EXPECT_EQ(summary.resourceBundles, 1);
    EXPECT_EQ(summary.sprites, 0) << "bundled sprites are not plain content";

    const std::map<std::string, std::set<std::string>> expected = {
        {"TextAssets", {"rewards", "tables"}}, {"ResourceAssets", {"episode004"}}};
    for (const auto& [family, bundles] : expected) {
        SCOPED_TRACE(family);
        const fs::path folder = options_.server / "AssetBundles" / "10" / family / "Android";
        const auto platformBundle = platform::Bundle::OpenFile(folder / "Android");
        ASSERT_TRUE(platformBundle);
        // The platform's own bundle holds the manifest and nothing else.
        EXPECT_EQ(platformBundle->entryNames(), std::vector<std::string>{"assetbundlemanifest"});
        const auto manifest = platform::BundleManifest::Parse(platform::ToString(*platformBundle->Read("assetbundlemanifest")), family);
        ASSERT_TRUE(manifest);
        std::set<std::string> names;
        for (const platform::BundleInfo& b : manifest->bundles()) {
            names.insert(b.name);
            const std::string companion = Read(folder / (b.name + ".manifest"));
            // The first line holding the four blanks and "Hash: " carries the bundle file's hash.
            std::stringstream lines(companion);
            std::string line;
            // The empty body is intended: the loop stops with the first matching line still in the
            // variable, so later hash lines in the companion play no part.
            while (std::getline(lines, line) && line.find("    Hash: ") == std::string::npos) {
            }
            // The 10 is the length of what was searched for, four blanks and the six characters of
            // "Hash: ", so the hash starts right behind it.
            const auto hash = platform::Hash128::FromHex(line.substr(line.find("    Hash: ") + 10));
            ASSERT_TRUE(hash) << companion;
            EXPECT_EQ(*hash, b.hash);
            // Together with the check above this ties three values to each other: the hash in the
            // companion text, the one in the manifest and the one computed from the file.
            EXPECT_EQ(platform::Hash128::OfFile(folder / b.name), b.hash);
            const auto bundle = platform::Bundle::OpenFile(folder / b.name);
            ASSERT_TRUE(bundle);
            std::set<std::string> entries;
            // Entry names are cut at the first dot, as the loader's rule does, so "shop_list.csv"
            // and "shop_list" compare as equal.
            for (const std::string& e : bundle->entryNames()) entries.insert(e.substr(0, e.find('.')));
            EXPECT_EQ(LoaderAssetNames(companion, b.name), entries) << companion;
        }
        // Sets are compared whole, so an extra bundle fails the test just as a missing one does.
        EXPECT_EQ(names, bundles);
    }
    EXPECT_EQ(LoaderAssetNames(Read(options_.out / "TextAssets" / "tables.manifest"), "tables"),
              (std::set<std::string>{"shop_list", "stringtable"}));
    EXPECT_TRUE(fs::exists(options_.out / "TextAssets" / "Android"));

    // Building again from the same content gives the same bundles, so hashes only move on change.
    const std::string before = Read(options_.out / "TextAssets" / "tables");
    // The second build runs over the output of the first, so it must also cope with files that are
    // already there.
    BuildContent(options_);
    EXPECT_EQ(Read(options_.out / "TextAssets" / "tables"), before);
}

TEST_F(ContentBuildTest, SkeletonsAndAnimatorsLoadInTheEngine) {
    // Both sprites have to be drawn here, because a skeleton that names an undrawn sprite stops
    // the build.
    Put("art/a.art", "sprite s1 size=10,10\ncircle r=4\nsprite s2 size=10,10\ncircle r=3\n");
    Put("anim/a.anim",
        "skeleton PIECE\nskin red sprite=s1\nattach s2\n"
        "anim IDLE length=1 motion=still\nanim POP length=0.35 motion=pop show=s2\n"
        "animator FX\nstate PLAY length=0.4 motion=flash\nstate LOOP length=1 motion=spin loop=yes\n");
    BuildContent(options_);
    const auto skeleton = rt::LoadSkeletonFile(options_.out / "skeletons" / "PIECE.json");
    ASSERT_TRUE(skeleton);
    ASSERT_TRUE(skeleton->FindSkin("red"));
    ASSERT_TRUE(skeleton->FindAnimation("POP"));
    EXPECT_FLOAT_EQ(skeleton->FindAnimation("POP")->duration, 0.35f);
    // The pop motion accounts for two of the timelines, and "show=s2" adds the third.
    EXPECT_EQ(skeleton->FindAnimation("POP")->timelines.size(), 3u) << "scale, colour and the shown attachment";
    const auto animator = rt::LoadAnimatorFile(options_.out / "animators" / "FX.json");
    ASSERT_TRUE(animator);
    ASSERT_EQ(animator->layers.size(), 1u);
    ASSERT_EQ(animator->layers[0].states.size(), 2u);
    // States keep the order they were written in, so the first is PLAY and the second LOOP. The
    // length given on the state line ends up in the state's clip.
    EXPECT_FLOAT_EQ(animator->layers[0].states[0].clip->length, 0.4f);
    EXPECT_TRUE(animator->layers[0].states[1].loop);
}

TEST_F(ContentBuildTest, BrokenContentStopsTheBuildNamingFileAndLine) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"misspelt shape", {{"art/a.art", "sprite x size=10,10\ncircel r=4\n"}}, "content/art/a.art:2: unknown shape 'circel'"},
        {"misspelt key", {{"art/a.art", "sprite x\ncircle r=4 fil=#fff\n"}}, "content/art/a.art:2: 'circle' has no key 'fil'"},
        {"bad colour", {{"art/a.art", "sprite x\ncircle r=4 fill=red\n"}}, "content/art/a.art:2: fill=red is not a colour (#rgb, #rrggbb or #rrggbbaa)"},
        {"shape before sprite", {{"art/a.art", "circle r=4\n"}}, "content/art/a.art:1: 'circle' comes before any 'sprite'"},
        {"sprite drawn twice",
         {{"art/a.art", "sprite x\ncircle r=4\n"}, {"art/b.art", "\nsprite x\ncircle r=4\n"}},
         "content/art/b.art:2: sprite 'x' is already drawn at content/art/a.art:1"},
        {"skeleton shows a missing sprite", {{"anim/a.anim", "skeleton S\nattach nope\nanim IDLE length=1\n"}}, "content/anim/a.anim:2: no sprite 'nope' is drawn"},
        {"unknown motion", {{"art/a.art", "sprite s\ncircle r=2\n"}, {"anim/a.anim", "skeleton S\nattach s\nanim IDLE length=1 motion=jump\n"}}, "content/anim/a.anim:3: unknown motion 'jump'"},
        {"bad note", {{"sound/a.snd", "sound s length=1\ntone note=H4\n"}}, "content/sound/a.snd:2: 'H4' is not a note such as C4 or F#5"},
        {"sound without voices", {{"sound/a.snd", "sound s length=1\n"}}, "content/sound/a.snd:1: sound 's' has no voice"},
        {"early episode bundled", {{"art/a.art", "bundle episode003\nsprite s\ncircle r=2\n"}}, "content/art/a.art:2: episodes 1 to 3 are plain content, not the bundle 'episode003'"},
        {"bundle name not lower case", {{"TextAssets/Tables/x.csv", "id\n"}}, "content/TextAssets/Tables:0: bundle name 'Tables' must be one lower-case word"},
        {"blank in an asset name", {{"TextAssets/tables/shop list.csv", "id\n"}}, "content/TextAssets/tables:0: asset 'shop list.csv' must be a file name without blanks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's files have to go, or their error could be reported in place of this
        // one's. The output folders can stay because none of these builds is meant to finish.
        fs::remove_all(options_.source);
        for (const auto& [path, text] : c.files) Put(path, text);
        EXPECT_EQ(BuildError(), c.message);
    }
}

TEST_F(ContentBuildTest, EveryPropRowOfAShippedHouseHasItsTaskObjectWithTheOptionsItsWayNeeds) {
    const std::string props =
        "id,item_name,group,order,before_id,slot_type,slotIcon,price,price_jewel,vestora_way,script_before,script_after,group_script\n"
        "text,string id,int,int,text,int,int,int,int,int,list<string id>,list<string id>,list<string id>\n"
        "001_01,1,1,1,0,1,1,300,0,0,,,\n"
        "001_02,1,1,2,001_01,2,2,400,0,1,,,\n"
        "001_03,1,1,3,001_02,3,3,400,0,11,,,\n"
        "002_01,1,1,1,0,1,1,300,0,2,,,\n";
    // This table has no such column; a special prop needs the options 1 and 2 and no -1.
    const std::string specials =
        "id,item_name,special_level,before_id,slot_type,slotIcon,script_before,script_after\n"
        "text,string id,int,text,int,int,list<string id>,list<string id>\n"
        "sp_001_01,1,1,001_02,2,7,,\n";
    const std::string house = "house Episode001 background=#ffffff\ncamera at=0,3,-7 target=0,1,1\nroom size=8,4,7 floor=#804020 wall=#ffeedd\n";
    const std::string box = "box size=1,1,1 at=0,0.5,0 color=#808080\n";
    const std::string remove = "task 001_01\noption -1\n" + box;
    const std::string change = "task 001_02\noption -1\n" + box + "option 1\n" + box + "option 2\n" + box;
    const std::string special = "task sp_001_01\noption 1\n" + box + "option 2\n" + box;
    struct Case {
        const char* name;
        std::string tasks;
        std::string message;
    };
    const Case cases[] = {
        // Episode 2 has no house here, so its row needs nothing; the clothes row has no object.
        {"complete", remove + change + special, ""},
        {"row without its object", remove + special, "content/tables/episode_prop.csv:4: the task 001_02 has no object in Episode001"},
        {"an option short", remove + "task 001_02\noption -1\n" + box + "option 1\n" + box + special,
         "content/houses/h.house:7: the task 001_02 needs the options -1,1,2, not -1,1"},
        {"a removal with a choice", "task 001_01\noption -1\n" + box + "option 1\n" + box + change + special,
         "content/houses/h.house:4: the task 001_01 needs the options -1, not -1,1"},
        {"a special prop with a before-state", remove + change + "task sp_001_01\noption -1\n" + box + "option 1\n" + box + "option 2\n" + box,
         "content/houses/h.house:14: the task sp_001_01 needs the options 1,2, not -1,1,2"},
        {"clothes as a prop", remove + change + special + "task 001_03\noption 1\n" + box,
         "content/houses/h.house:19: the row 001_03 is clothes, not a prop"},
        {"object without a row", remove + change + special + "task 001_09\noption 1\n" + box,
         "content/houses/h.house:19: the task 001_09 has no row of Episode001 in the task tables"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(options_.source);
        Put("tables/episode_prop.csv", props);
        Put("tables/episode_special_prop.csv", specials);
        Put("houses/h.house", house + c.tasks);
        // The result is not empty in any case, as a successful build gives "built", so an empty
        // expected message is free to mark the complete house.
        const std::string error = BuildError();
        // The complete houses pass on to the tables' own check, which wants all eleven.
        if (c.message.empty()) EXPECT_EQ(error.find("task"), std::string::npos) << error;
        else EXPECT_EQ(error, c.message);
    }
}

}  // namespace
}  // namespace contentgen
