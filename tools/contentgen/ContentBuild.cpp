/*
 * Runs the whole build: recipes become sprites, sounds, animations and houses in memory, names are
 * compared across files, and then the output folders are cleared and filled. Resource bundles are
 * gathered in one map from source folders, houses and sprites, so several sources can add to the
 * same bundle before it is packed. Text bundles are packed for the server first and then copied
 * into the package. Problems found here are thrown as RecipeError with the place in front.
 */
#include "ContentBuild.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "AnimationData.h"
#include "BundlePacker.h"
#include "HouseData.h"
#include "LevelTables.h"
#include "OutputFiles.h"
#include "Recipe.h"
#include "SoundSynth.h"
#include "SpriteArt.h"
#include "TableCheck.h"
#include "TaskCheck.h"
#include "TaskIcons.h"
#include "platform/FileIo.h"

namespace contentgen {
namespace fs = std::filesystem;

namespace {

/// Recipe files of one folder with one extension, in name order so builds repeat exactly.
std::vector<fs::path> RecipeFiles(const fs::path& folder, const char* extension) {
    std::vector<fs::path> files;
    // With the error code, a missing folder gives an empty list instead of an exception, so a
    // content folder may be absent.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Gives messages a path that does not depend on where the source lies: art/a.art under the source
// shows as "content/art/a.art" by default.
std::string Shown(const BuildOptions& o, const fs::path& file) {
    return o.shownSource + "/" + fs::relative(file, o.source).generic_string();
}

// Calls make once per file and joins the results, whose vector type is taken from make itself.
// Checks inside make therefore see one file at a time, which is why BuildContent compares names
// again.
template <class Make>
auto ReadAll(const BuildOptions& o, const char* folder, const char* extension, Make make) {
    decltype(make(std::vector<Statement>{})) all;
    for (const fs::path& file : RecipeFiles(o.source / folder, extension)) {
        auto part = make(ReadRecipeFile(file, Shown(o, file)));
        all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return all;
}

// A failed removal is ignored, but a folder that cannot be created throws.
void Reset(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
}

/// Bundles from the sub-folders of a family's source folder: one bundle per folder, one asset
/// per file directly in it.
std::map<std::string, BundleSource> FolderBundles(const BuildOptions& o, const char* family) {
    std::map<std::string, BundleSource> bundles;
    const fs::path root = o.source / family;
    std::error_code ec;
    // A family without a source folder is allowed and gives no bundles.
    if (!fs::is_directory(root, ec)) return bundles;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(root)) {
        if (!entry.is_directory()) throw RecipeError(Shown(o, entry.path()) + ":0: only bundle folders belong here");
        folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) {
        BundleSource b;
        b.name = folder.filename().string();
        b.where = Shown(o, folder) + ":0";
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file()) throw RecipeError(Shown(o, entry.path()) + ":0: a bundle holds files only, not folders");
            std::optional<platform::Bytes> bytes = platform::ReadFileBytes(entry.path());
            if (!bytes) throw RecipeError(Shown(o, entry.path()) + ":0: cannot read the file");
            // Directory order is unspecified; WriteFamily sorts the assets before packing.
            b.assets.push_back({entry.path().filename().string(), std::move(*bytes)});
        }
        bundles[b.name] = std::move(b);
    }
    return bundles;
}

/// Episodes 1 to 3 ship as plain content; only later episodes have resource bundles.
void CheckResourceBundle(const BundleSource& b) {
    // The whole name must match, so "clothes003" is refused, "episode004" passes, and names of
    // another form are not checked here.
    static const std::regex kEpisode("(episode|clothes)([0-9]{3})");
    std::smatch m;
    if (std::regex_match(b.name, m, kEpisode) && std::stoi(m[2].str()) < 4)
        throw RecipeError(b.where + ": episodes 1 to 3 are plain content, not the bundle '" + b.name + "'");
}

/// "episode004" for the house "Episode004"; empty for the houses that ship as plain content.
std::string HouseBundle(const std::string& house) {
    // Case matters and the digits are read as decimal: "Episode003" gives an empty name,
    // "Episode012" gives "episode012", and a house named in another way stays plain content.
    static const std::regex kHouse("Episode([0-9]{3})");
    std::smatch m;
    if (!std::regex_match(house, m, kHouse) || std::stoi(m[1].str()) < 4) return {};
    return "episode" + m[1].str();
}

}  // namespace

BuildSummary BuildContent(const BuildOptions& o) {
    BuildSummary summary;
    std::vector<SpriteImage> sprites = ReadAll(o, "art", ".art", RenderSprites);
    const std::vector<SoundClip> sounds = ReadAll(o, "sound", ".snd", SynthesizeSounds);
    const std::vector<AnimationFile> animations = ReadAll(o, "anim", ".anim", BuildAnimations);
    const std::vector<HouseFile> houses = ReadAll(o, "houses", ".house", BuildHouses);
    CheckHouseTasks(o, houses);
    // Icons join the drawn sprites before the name check, so a clash between an icon and a drawn
    // sprite is caught too.
    for (SpriteImage& icon : RenderTaskIcons(houses, HouseBundle)) sprites.push_back(std::move(icon));

    // Names are unique across files too: the loader finds each by name alone.
    std::map<std::string, std::string> spriteWhere;
    // insert leaves an existing entry alone, so on a clash the map still holds the first place,
    // which the message quotes.
    for (const SpriteImage& s : sprites)
        if (!spriteWhere.insert({s.name, s.where}).second)
            throw RecipeError(s.where + ": sprite '" + s.name + "' is already drawn at " + spriteWhere[s.name]);
    std::map<std::string, std::string> soundWhere;
    for (const SoundClip& s : sounds)
        if (!soundWhere.insert({s.name, s.where}).second)
            throw RecipeError(s.where + ": sound '" + s.name + "' is already made at " + soundWhere[s.name]);
    std::set<std::string> animationNames;
    for (const AnimationFile& a : animations) {
        // The prefix keeps the two kinds apart: a skeleton and an animator may share a name
        // because they are written to different folders.
        if (!animationNames.insert((a.skeleton ? "s " : "a ") + a.name).second)
            throw RecipeError(a.where + ": '" + a.name + "' is defined in two files");
        // Runs after all sprites are registered, so a skeleton may use a sprite from another
        // recipe file or from a bundle.
        for (const SpriteUse& use : a.sprites)
            if (!spriteWhere.count(use.sprite)) throw RecipeError(use.where + ": no sprite '" + use.sprite + "' is drawn");
    }

    // The recipes are rendered and the names above compared before this point, so an error there
    // leaves these folders as they were.
    for (const char* folder : {"sprites", "sounds", "skeletons", "animators", "TextAssets", "houses"}) Reset(o.out / folder);
    Reset(o.server / "AssetBundles" / kEpisodeMoveBgFolder);
    std::set<std::string> houseNames;
    // Source folders come first; houses and sprites below add to these bundles or start new ones.
    std::map<std::string, BundleSource> resources = FolderBundles(o, "ResourceAssets");
    for (const HouseFile& h : houses) {
        if (!houseNames.insert(h.name).second) throw RecipeError(h.where + ": the house '" + h.name + "' is built twice");
        // A later episode's house travels in its episode bundle, found by the house's name.
        if (const std::string bundle = HouseBundle(h.name); !bundle.empty()) {
            BundleSource& b = resources[bundle];
            // An empty name marks an entry that operator[] has just made. A bundle that already
            // exists keeps its first place for error messages.
            if (b.name.empty()) b.name = bundle, b.where = h.where;
            b.assets.push_back({h.name + ".json", platform::Bytes(h.json.begin(), h.json.end())});
            continue;
        }
        Write(o.out / "houses" / (h.name + ".json"), h.json);
    }
    for (const SpriteImage& s : sprites) {
        const std::vector<uint8_t> png = EncodePng(s);
        if (s.bundle.empty()) {
            Write(o.out / "sprites" / (s.name + ".png"), png);
            Write(o.out / "sprites" / (s.name + ".sprite"), SpriteSidecar(s));
            // Counts plain sprites only; those sent to a bundle or to the server's picture folder
            // are left out.
            ++summary.sprites;
            continue;
        }
        if (s.bundle == kEpisodeMoveBgFolder) {
            // The episode-move pictures are plain PNG files on the content server, by version.
            Write(o.server / "AssetBundles" / kEpisodeMoveBgFolder / kEpisodeMoveBgVersion / (s.name + ".png"), png);
            continue;
        }
        BundleSource& b = resources[s.bundle];
        if (b.name.empty()) b.name = s.bundle, b.where = s.where;
        b.assets.push_back({s.name + ".png", png});
        // The sidecar travels beside its PNG under the same base name, as it does for plain
        // sprites.
        const std::string sidecar = SpriteSidecar(s);
        b.assets.push_back({s.name + ".sprite", platform::Bytes(sidecar.begin(), sidecar.end())});
    }
    for (const SoundClip& s : sounds) {
        Write(o.out / "sounds" / (s.name + ".wav"), EncodeWav(s));
        ++summary.sounds;
    }
    for (const AnimationFile& a : animations) {
        Write(o.out / (a.skeleton ? "skeletons" : "animators") / (a.name + ".json"), a.json);
        // The conditional yields the counter itself, so the increment lands in the matching
        // summary field.
        ++(a.skeleton ? summary.skeletons : summary.animators);
    }

    const std::string version(kContentVersion), platformName(kPlatform);
    const fs::path families = o.server / "AssetBundles" / version;
    std::map<std::string, BundleSource> textBundles = FolderBundles(o, "TextAssets");
    // The checked tables travel as the text bundle "tables", so the game reads the shipped
    // tables through the same path as downloaded ones.
    if (BuildTables(o) > 0) {
        // Must come before the operator[] below, which would create the entry and make the check
        // true every time.
        if (textBundles.count(kTablesBundle))
            throw RecipeError(textBundles[kTablesBundle].where + ": the bundle '" + kTablesBundle + "' is made from " +
                              o.shownSource + "/tables");
        BundleSource& tables = textBundles[kTablesBundle];
        tables.name = kTablesBundle;
        tables.where = o.shownSource + "/tables:0";
        // Reads the tables back from the output folder, so BuildTables has to run first. Only .csv
        // files directly in that folder are packed.
        for (const fs::path& file : RecipeFiles(o.out / "tables", ".csv")) {
            std::optional<platform::Bytes> bytes = platform::ReadFileBytes(file);
            if (!bytes) throw RecipeError(tables.where + ": cannot read " + file.string());
            tables.assets.push_back({file.filename().string(), std::move(*bytes)});
        }
    }
    std::vector<BundleSource> text;
    // The bundles are moved out, so textBundles must not be used after this loop.
    for (auto& [name, b] : textBundles) text.push_back(std::move(b));
    summary.textBundles = static_cast<int>(text.size());
    WriteFamily(text, "Assets/BrimProject/WorkAssets/TextAssets/v" + version + "/", families / "TextAssets" / platformName);
    // The package carries the text family plain, exactly as the server has it.
    for (const auto& entry : fs::directory_iterator(families / "TextAssets" / platformName))
        fs::copy_file(entry.path(), o.out / "TextAssets" / entry.path().filename(), fs::copy_options::overwrite_existing);

    std::vector<BundleSource> resourceList;
    for (auto& [name, b] : resources) {
        // Checked here, once folders, houses and sprites have all added their bundles, so the
        // episode rule covers each source.
        CheckResourceBundle(b);
        resourceList.push_back(std::move(b));
    }
    summary.resourceBundles = static_cast<int>(resourceList.size());
    PackLevelTables(o);
    WriteFamily(resourceList, "Assets/BrimProject/WorkAssets/ResourceAssets/", families / "ResourceAssets" / platformName);
    return summary;
}

}  // namespace contentgen
