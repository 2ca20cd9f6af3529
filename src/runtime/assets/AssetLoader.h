// Loads what the game asks for by name: templates (C++ builders of object trees, registered by
// explicit calls), sprites and text assets from the content folder. A name that is not there
// is logged once and answered with a visible placeholder, never a crash.
//
// Content layout: sprites/<name>.png with an optional sprites/<name>.sprite beside it,
// sounds/<name>.wav or .ogg, skeletons/<name>.json, animators/<name>.json, and text assets as
// <name> or <name>.txt / .csv / .json, names relative to the content folder.
// A .sprite file holds lines "pivot X Y", "border LEFT BOTTOM RIGHT TOP", "ppu N".
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Task.h"
#include "runtime/render/Sprite.h"

namespace rt {

struct AnimatorController;
class AudioClip;
class GameObject;
struct SkeletonData;
class Transform;

/// Builds one instance of a template under `parent` (nullptr: a root of the active scene).
using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

class AssetLoader {
public:
    explicit AssetLoader(std::filesystem::path contentDir);
    static AssetLoader& Current();

    void RegisterTemplate(std::string name, TemplateBuilder builder);
    bool HasTemplate(std::string_view name) const;
    std::vector<std::string> TemplateNames() const;
    /// Builds the template at once; an unknown name gives a placeholder object named
    /// "Missing <name>" and an error.
    GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    /// As Instantiate, completed in a later frame; loads started together complete in order.
    /// A parent destroyed meanwhile gives an empty handle.
    Task<Handle<GameObject>> InstantiateAsync(std::string name, Transform* parent = nullptr);
    /// Gives an instance back: it is destroyed.
    void Release(GameObject* instance);

    void RegisterSprite(SpriteRef sprite);
    /// A registered sprite, else the content file, else the placeholder (the miss logged and remembered).
    SpriteRef LoadSprite(std::string_view name);
    Task<SpriteRef> LoadSpriteAsync(std::string name);
    bool HasSprite(std::string_view name);

    /// Loaded once and shared; a missing or broken file logs once and gives none.
    std::shared_ptr<const SkeletonData> LoadSkeleton(std::string_view name);
    std::shared_ptr<const AnimatorController> LoadAnimator(std::string_view name);
    /// A missing sound logs once and gives a silent clip of no length, so a source can still play it.
    std::shared_ptr<const AudioClip> LoadClip(std::string_view name);

    void RegisterText(std::string name, std::string text);
    /// A registered text, else the content file; none (and an error) when missing.
    std::optional<std::string> LoadText(std::string_view name);

    const std::filesystem::path& contentDir() const { return contentDir_; }

private:
    std::optional<std::filesystem::path> ContentFile(std::string_view name, std::initializer_list<const char*> extensions);
    SpriteRef ReadSprite(const std::string& name, const std::filesystem::path& png);
    void ReportMissing(const std::string& kind, std::string_view name);

    std::filesystem::path contentDir_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::map<std::string, SpriteRef, std::less<>> sprites_;  // a miss kept as nullptr
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> skeletons_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> animators_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> reported_;
    SpriteRef placeholder_;
};

}  // namespace rt
