/*
 * Builds each banner in its constructor and runs it in Play. Build looks up the visual's animator
 * and PlayBanner starts it; isDone turns true when the animation's callback fires, or at once if
 * there is nothing to play.
 */
#include "puzzle/engine/SceneToastEffects.h"

#include "foundation/BrimletAnimationManager.h"
#include "foundation/Debug.h"
#include "runtime/Layers.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"

void SceneBannerEffect::Build(const std::string& visual) {
    rt::GameObject* go = _goContainer.Get();
    go->transform()->SetPosition({0, 0, 0});
    rt::GameObject* skin = visual.empty() ? nullptr : TakeVisual(visual);
    if (skin) _aniSkin = skin->GetComponent<rt::Animator>();
    // Set last, so that the visual just hung under the container gets the layer too.
    SetLayerOfTree(go, rt::Layers::NameToLayer(kLayer));
}

void SceneBannerEffect::PlayBanner() {
    isDone = false;
    rt::Animator* animator = _aniSkin.Get();
    if (!animator || !animator->HasState(kState)) {
        if (_goSkin) Brimlet::Debug::LogWarning("scene effect: " + _goSkin->name() + " has no animator state PLAY; it ends at once");
        isDone = true;
        return;
    }
    Brimlet::BrimletAnimationManager::PlayAnimator(animator, kState, Brimlet::AnimCallback(Guarded(&SceneBannerEffect::MarkDone)));
}

ComboToastEffect::ComboToastEffect(int combocount) : _intCombo(combocount) { Build(VisualName(combocount)); }

std::string ComboToastEffect::VisualName(int combocount) {
    // Highest tier first, because a high combo passes the lower tests too: 8 fails the first test
    // and stops at the second.
    if (combocount > 11) return "TOAST_SUPERSTAR";
    if (combocount > 7) return "TOAST_FANTASTIC";
    if (combocount > 4) return "TOAST_BRAVO";
    if (combocount > 2) return "TOAST_GREATACTION";
    return {};
}

void ComboToastEffect::Play() {
    // The same bound as the lowest tier of VisualName; the two must change together.
    if (_intCombo > 2) {
        PlayBanner();
        return;
    }
    isDone = true;
}

ShuffleEffect::ShuffleEffect() {
    Brimlet::Debug::LogError("effect layer 추가 및 설정 필요");
    Build(kVisual);
}

void ShuffleEffect::Play() { PlayBanner(); }
