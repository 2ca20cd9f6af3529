/*
 * Turns names into object trees, sprites, skeletons, animators, sounds and texts. Templates come
 * from a map of registered builders; sprites and texts are looked up among the registered ones
 * first and then, like the other kinds, as files through ContentFile. Sprites, skeletons,
 * animators and sounds are kept after the first request, failures included, while a text file is
 * read again on each LoadText. Failed lookups meet in ReportMissing, which logs a kind and name
 * once. The asynchronous calls wait for the next frame and then run the synchronous ones.
 */
#include "runtime/assets/AssetLoader.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "runtime/Engine.h"
#include "runtime/FileRead.h"
#include "runtime/GameObject.h"
#include "runtime/Log.h"
#include "runtime/Routine.h"
#include "runtime/Transform.h"
#include "runtime/animation/AnimationJson.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/render/SpriteRenderer.h"

namespace fs = std::filesystem;

namespace rt {
namespace {

// Names come from tables and servers: they must stay inside the content folder.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    // Compared part by part, so "a..b" passes while "a/../b" is refused.
    for (const auto& part : fs::path(name))
        if (part == "..") return false;
    return true;
}

// Reads `count` numbers, each of which must fill its whole word: "12px" fails because parsing
// stops at the "p". On failure `out` may be partly written, so callers use it only after true.
bool ParseFloats(std::istringstream& in, float* out, int count) {
    for (int i = 0; i < count; ++i) {
        std::string word;
        if (!(in >> word)) return false;
        const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out[i]);
        if (ec != std::errc() || ptr != word.data() + word.size()) return false;
    }
    return true;
}

}  // namespace

AssetLoader::AssetLoader(fs::path contentDir) : contentDir_(std::move(contentDir)) {}

AssetLoader& AssetLoader::Current() { return Engine::Current().assets(); }

void AssetLoader::ReportMissing(const std::string& kind, std::string_view name) {
    // The kind is part of the key, so a sprite and a sound missing under the same name are both
    // logged.
    const std::string key = kind + ":" + std::string(name);
    if (reported_.insert(key).second) LogError(kind + " '" + std::string(name) + "' is missing from the content");
}

// ---- templates -------------------------------------------------------------------------------

void AssetLoader::RegisterTemplate(std::string name, TemplateBuilder builder) {
    if (templates_.count(name)) LogWarning("template '" + name + "' is registered twice; the later one is kept");
    templates_[std::move(name)] = std::move(builder);
}

bool AssetLoader::HasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }

std::vector<std::string> AssetLoader::TemplateNames() const {
    std::vector<std::string> out;
    for (const auto& [name, builder] : templates_) out.push_back(name);
    return out;
}

GameObject* AssetLoader::Instantiate(std::string_view name, Transform* parent) {
    // A builder that returns nullptr is treated like an unknown name and also ends in the
    // placeholder.
    if (auto it = templates_.find(name); it != templates_.end())
        if (GameObject* built = it->second(parent)) return built;
    ReportMissing("template", name);
    GameObject* placeholder = GameObject::Create("Missing " + std::string(name), parent);
    placeholder->AddComponent<SpriteRenderer>()->sprite = LoadSprite("");
    return placeholder;
}

Task<Handle<GameObject>> AssetLoader::InstantiateAsync(std::string name, Transform* parent) {
    // The handle is taken before the wait because the parent may be destroyed during it, after
    // which the raw pointer must not be followed.
    const Handle<Transform> under = parent;
    co_await NextFrame{};
    // The raw pointer is only tested for null here: it tells a parent that has gone from a call
    // that asked for none, which still builds a root.
    if (parent && !under) {
        LogWarning("the parent of '" + name + "' went before it was loaded");
        co_return Handle<GameObject>{};
    }
    co_return Handle<GameObject>(Instantiate(name, under.Get()));
}

void AssetLoader::Release(GameObject* instance) { Destroy(instance); }

// ---- sprites ---------------------------------------------------------------------------------

void AssetLoader::RegisterSprite(SpriteRef sprite) {
    // Replaces whatever the name held, a remembered miss included, so a sprite registered late is
    // found by the next LoadSprite.
    if (sprite) sprites_[sprite->name] = std::move(sprite);
}

// Tries the extensions in the order given and returns the first regular file, so a sound present
// as both .wav and .ogg loads the .wav. A refused name looks the same to the caller as an absent
// file.
std::optional<fs::path> AssetLoader::ContentFile(std::string_view name, std::initializer_list<const char*> extensions) {
    if (!IsSafeName(name)) return std::nullopt;
    const fs::path base = contentDir_ / fs::path(name);
    std::error_code ec;
    for (const char* ext : extensions) {
        fs::path candidate = base;
        // Appends to the file name without replacing anything: "a.b" becomes "a.b.png".
        candidate += ext;
        // With the error code argument a failed file check does not throw; it counts as no file.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

SpriteRef AssetLoader::ReadSprite(const std::string& name, const fs::path& png) {
    TextureStore& textures = Engine::Current().graphics().textures();
    const TextureId texture = textures.Load(png);
    // The caller stores this null as a miss and answers with the placeholder.
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = texture;
    const TextureInfo* info = textures.Info(texture);
    sprite->rect = {0, 0, static_cast<float>(info->width), static_cast<float>(info->height)};
    fs::path meta = png;
    meta.replace_extension(".sprite");
    if (std::ifstream in(meta); in) {
        std::string line;
        for (int lineNo = 1; std::getline(in, line); ++lineNo) {
            std::istringstream words(line);
            std::string key;
            if (!(words >> key)) continue;
            float v[4];
            // A key whose numbers fail to parse matches no later branch and ends in the last else,
            // as do an unknown key and a "ppu" of 0 or less. Such a line is logged and skipped;
            // the sprite keeps its earlier values and the remaining lines still apply.
            bool ok = true;
            if (key == "pivot" && (ok = ParseFloats(words, v, 2))) sprite->pivot = {v[0], v[1]};
            else if (key == "border" && (ok = ParseFloats(words, v, 4))) {
                sprite->borderLeft = v[0];
                sprite->borderBottom = v[1];
                sprite->borderRight = v[2];
                sprite->borderTop = v[3];
            } else if (key == "ppu" && (ok = ParseFloats(words, v, 1)) && v[0] > 0) sprite->pixelsPerUnit = v[0];
            else ok = false;
            if (!ok) LogError(meta.string() + ":" + std::to_string(lineNo) + ": cannot read '" + line + "'");
        }
    }
    return sprite;
}

SpriteRef AssetLoader::LoadSprite(std::string_view name) {
    // A miss is kept as an empty entry, so the content folder is searched once per name.
    if (auto it = sprites_.find(name); it != sprites_.end()) {
        // A null entry is a miss that was already reported, so it goes on to the placeholder
        // without another search or log line.
        if (it->second) return it->second;
    } else if (!name.empty()) {
        SpriteRef sprite;
        if (auto png = ContentFile(std::string("sprites/") + std::string(name), {".png"})) sprite = ReadSprite(std::string(name), *png);
        // Stored before the result is checked, so that a failure is remembered too.
        sprites_.emplace(std::string(name), sprite);
        if (sprite) return sprite;
        ReportMissing("sprite", name);
    }
    // Built on first need and then shared by every name that has no sprite; an empty name comes
    // here without a search or a log line.
    if (!placeholder_) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "placeholder";
        sprite->texture = Engine::Current().graphics().textures().Placeholder();
        sprite->rect = {0, 0, 16, 16};
        sprite->pixelsPerUnit = 0.16f;  // a 100-unit square, the size of a board cell
        placeholder_ = sprite;
    }
    return placeholder_;
}

// Neither loads nor logs. A remembered miss does not settle the answer: the folder is checked
// again.
bool AssetLoader::HasSprite(std::string_view name) {
    if (auto it = sprites_.find(name); it != sprites_.end() && it->second) return true;
    return ContentFile(std::string("sprites/") + std::string(name), {".png"}).has_value();
}

Task<SpriteRef> AssetLoader::LoadSpriteAsync(std::string name) {
    // The name is a by-value parameter, so the coroutine keeps its own copy across the wait.
    co_await NextFrame{};
    co_return LoadSprite(name);
}

// ---- skeletons, animators, sounds ----------------------------------------------------------

namespace {

// One cached load per name, the miss (or the broken file) remembered so it is reported once.
template <class T, class Load>
std::shared_ptr<const T> Cached(std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache,
                                std::string_view name, Load load) {
    // Presence of the entry decides, not its value: a stored null is returned as it is and `load`
    // does not run again.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const T> loaded = load();
    cache.emplace(std::string(name), loaded);
    return loaded;
}

}  // namespace

std::shared_ptr<const SkeletonData> AssetLoader::LoadSkeleton(std::string_view name) {
    // The lambda can capture by reference because Cached calls it, if at all, before returning.
    // Its return type is spelled out because the two returns differ in type.
    return Cached(skeletons_, name, [&]() -> std::shared_ptr<const SkeletonData> {
        if (auto file = ContentFile(std::string("skeletons/") + std::string(name), {".json"})) return LoadSkeletonFile(*file);
        ReportMissing("skeleton", name);
        return nullptr;
    });
}

std::shared_ptr<const AnimatorController> AssetLoader::LoadAnimator(std::string_view name) {
    return Cached(animators_, name, [&]() -> std::shared_ptr<const AnimatorController> {
        if (auto file = ContentFile(std::string("animators/") + std::string(name), {".json"})) return LoadAnimatorFile(*file);
        ReportMissing("animator", name);
        return nullptr;
    });
}

std::shared_ptr<const AudioClip> AssetLoader::LoadClip(std::string_view name) {
    return Cached(clips_, name, [&]() -> std::shared_ptr<const AudioClip> {
        // A file that AudioClip::Load gives no clip for is reported as missing as well. The silent
        // clip is then cached under the name, so later requests share it.
        if (auto file = ContentFile(std::string("sounds/") + std::string(name), {".wav", ".ogg"}))
            if (auto clip = AudioClip::Load(*file)) return clip;
        ReportMissing("sound", name);
        return std::make_shared<const AudioClip>(std::string(name), 0.0f);
    });
}

// ---- text ------------------------------------------------------------------------------------

void AssetLoader::RegisterText(std::string name, std::string text) { texts_[std::move(name)] = std::move(text); }

std::optional<std::string> AssetLoader::LoadText(std::string_view name) {
    if (auto it = texts_.find(name); it != texts_.end()) return it->second;
    // ContentFile would refuse the name too, but checking here gives it its own error, logged on
    // each call.
    if (!IsSafeName(name)) {
        LogError("text asset name '" + std::string(name) + "' leaves the content folder");
        return std::nullopt;
    }
    // The bare name comes first, so "table.csv" is found as written; "table" then tries table.txt
    // before table.csv and table.json.
    if (auto file = ContentFile(name, {"", ".txt", ".csv", ".json"})) {
        std::string text, error;
        // A file that exists but cannot be read is logged with its cause on each attempt, not once
        // as a missing one is.
        if (!ReadWholeFile(*file, text, error)) {
            LogError("cannot read text asset '" + file->string() + "': " + error);
            return std::nullopt;
        }
        return text;
    }
    ReportMissing("text asset", name);
    return std::nullopt;
}

}  // namespace rt
