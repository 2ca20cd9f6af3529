// The root of the puzzle interface around the board: the clear targets, the level and moves,
// the in-level item bar's place and the option panel; the background by level kind, the
// blocker over it during a win, the level-clear banner and the piggy bank's effect.
#pragma once

#include <functional>

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "runtime/render/Sprite.h"

namespace rt {
class Animator;
class AssetLoader;
class GameObject;
class Image;
class Transform;
}  // namespace rt

class UIPiggyBankCollectingEffect;

namespace Brimlet {

class UIClearConditions;
class UIIngameSetting;
class UILevelMoves;

class UIIngame : public rt::Component {
public:
    /// The name of the interface's template.
    static constexpr const char* kTemplate = "UIIngame";

    /// The in-level item bar's place: its parent and the hooks the root passes on. The bar
    /// fills them in; every hook may be empty.
    struct ItemsSlot {
        rt::Handle<rt::Transform> parent;
        std::function<void()> init, clear;
        std::function<void(bool)> setEnable;
    };

    // Called in this order, on the main thread.
    /// Finds its parts by name; the interface stays off until the first level.
    void Awake() override;

    void Init();
    void Clear();
    void SetEnable(bool enable);
    void SetEnableItemMode(bool enable);
    void SetNormalMode();
    void SetRewardMode();
    void SetBlocker(bool isShow);
    /// Plays the level-clear banner with its jingle, then `onComplete`.
    void ShowLevelClearEffect(std::function<void()> onComplete);
    void ShowPiggyBank(std::function<void()> onComplete);

    /// The quit buttons' request: the puzzle scene's quit, which the scene sets.
    static inline std::function<void()> forceToQuitGame;
    static void ForceToQuitGame() {
        if (forceToQuitGame) forceToQuitGame();
    }

    rt::Handle<UIClearConditions> UIClearCondition;
    rt::Handle<Brimlet::UILevelMoves> UILevelMoves;
    rt::Handle<Brimlet::UIIngameSetting> UIIngameSetting;
    ItemsSlot UIItems;
    rt::Handle<rt::GameObject> ItemCover, goBlackBG;
    rt::SpriteRef normalBG, bonusBG;
    rt::Handle<rt::Image> bgImage;
    rt::Handle<rt::Animator> aniLevelClearEffect;
    rt::Handle<::UIPiggyBankCollectingEffect> _piggyBankCollectingEffect;

private:
    static rt::Routine CoLevelClearEffect(rt::Handle<UIIngame> self, std::function<void()> onComplete);
};

/// Registers the interface's templates: "UIIngame" and "ClearCondition".
void RegisterIngameUITemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
