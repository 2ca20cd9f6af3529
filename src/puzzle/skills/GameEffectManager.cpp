/*
 * Takes effects through one life: Add initialises, plays and lists them, UpdateMe steps the lists
 * and collects those that are done, and Dispose then removes and destroys them. Separately,
 * ShakeBoard keeps one tween on the board container and counts shakes that overlap, so that a
 * chain of them grows stronger until OnShakeComplete clears the count. Between two passes the
 * dispose lists are empty.
 */
#include "puzzle/skills/GameEffectManager.h"

#include <algorithm>

#include "puzzle/engine/Board.h"
#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/IngameSettings.h"
#include "puzzle/skills/GameEffects.h"
#include "runtime/Transform.h"
#include "runtime/tween/Tweens.h"

namespace {

using EffectList = std::vector<std::shared_ptr<GameEffectBase>>;

void DestroyAll(EffectList& list) {
    // The list is emptied before the first Destroy, so the loop runs over a private list that no
    // Destroy call can change.
    EffectList taken;
    taken.swap(list);
    for (const auto& effect : taken) effect->Destroy();
}

void Step(EffectList& list, EffectList& dispose, float delta_) {
    // The count is taken once: an effect added while this loop runs gets its first step in the
    // next pass. A step must not remove entries, as n would then reach past the end.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, not a reference, because an addition may reallocate the vector while the effect
        // runs.
        std::shared_ptr<GameEffectBase> effect = list[i];
        effect->UpdateMe(delta_);
        if (effect->isDone) dispose.push_back(effect);
    }
}

void Dispose(EffectList& list, EffectList& dispose) {
    EffectList taken;
    taken.swap(dispose);
    for (const auto& effect : taken) {
        if (auto it = std::find(list.begin(), list.end(), effect); it != list.end()) list.erase(it);
        effect->Destroy();
    }
}

}  // namespace

void GameEffectManager::Init() {
    if (_bInited) return;
    _bInited = true;
    _listEffects.clear();
    _listEffectsToDispose.clear();
    _listIndependentEffects.clear();
    _listIndependentEffectsToDispose.clear();
}

void GameEffectManager::Clear() {
    if (!_bInited) return;
    DestroyAll(_listEffects);
    DestroyAll(_listEffectsToDispose);
    DestroyAll(_listIndependentEffects);
    DestroyAll(_listIndependentEffectsToDispose);
}

void GameEffectManager::UpdateMe(float delta_) {
    Step(_listEffects, _listEffectsToDispose, delta_);
    Step(_listIndependentEffects, _listIndependentEffectsToDispose, delta_);
    // Disposal waits until both lists are stepped, so ended effects do not leave a list while it
    // is being walked.
    Dispose(_listEffects, _listEffectsToDispose);
    Dispose(_listIndependentEffects, _listIndependentEffectsToDispose);
}

template <class Effect>
Effect* GameEffectManager::Add(std::shared_ptr<Effect> effect, float localx_, float localy_) {
    // Init comes first because it takes the visual that Play uses. A shared_ptr must already own
    // the effect, since guarded callbacks made in Play rely on weak_from_this. An effect that ends
    // inside Play is still listed and goes in the next pass. The returned pointer stays owned by
    // the list.
    effect->Init({localx_, localy_});
    effect->Play();
    _listIndependentEffects.push_back(effect);
    return effect.get();
}

void GameEffectManager::AddNormalPopEffect(float localx_, float localy_, int color_) {
    Add(std::make_shared<NormalPopEffect>(color_), localx_, localy_);
}

void GameEffectManager::AddVerticalEffect(float localx_, float localy_) {
    Add(std::make_shared<VerticalEffect>(), localx_, localy_);
    // With resetshake false, several line effects in quick succession add up instead of starting
    // over.
    ShakeBoard(false, 5);
}

void GameEffectManager::AddHorizontalEffect(float localx_, float localy_) {
    Add(std::make_shared<HorizontalEffect>(), localx_, localy_);
    ShakeBoard(false, 5);
}

void GameEffectManager::AddPlaneFinalPopEffect(float localx_, float localy_) {
    Add(std::make_shared<PlanePopEffect>(), localx_, localy_);
}

void GameEffectManager::AddPlaneTakeOffEffect(float localx_, float localy_, bool isbig) {
    Add(std::make_shared<PlaneTakeOffEffect>(isbig), localx_, localy_);
}

void GameEffectManager::AddSpecialBlockMergeEffect(float localx_, float localy_) {
    Add(std::make_shared<SpecialBlockMergeEffect>(), localx_, localy_);
}

void GameEffectManager::AddWildTargetPopEffect(float localx_, float localy_) {
    Add(std::make_shared<WildTargetPopEffect>(), localx_, localy_);
}

void GameEffectManager::AddWildOriginPopEffect(float localx_, float localy_) {
    Add(std::make_shared<WildOriginPopEffect>(), localx_, localy_);
}

void GameEffectManager::AddWildWildBGEffect(float localx_, float localy_) {
    Add(std::make_shared<WildWildBGEffect>(), localx_, localy_);
}

void GameEffectManager::AddHiddenTilePopEffect(float localx_, float localy_) {
    Add(std::make_shared<HiddenTilePopEffect>(), localx_, localy_);
}

void GameEffectManager::AddRopeLayeredPopEffect(float localx_, float localy_) {
    Add(std::make_shared<RopeLayeredPopEffect>(), localx_, localy_);
}

void GameEffectManager::AddJellyPopEffect(float localx_, float localy_, int health_) {
    Add(std::make_shared<JellyPopEffect>(health_), localx_, localy_);
}

void GameEffectManager::AddShieldPopEffect(float localx_, float localy_) {
    Add(std::make_shared<ShieldPopEffect>(), localx_, localy_);
}

void GameEffectManager::AddColorBombPopEffect(float localx_, float localy_) {
    Add(std::make_shared<ColorBombPopEffect>(), localx_, localy_);
}

void GameEffectManager::AddWoodBoxPopEffect(float localx_, float localy_, int health_) {
    Add(std::make_shared<WoodBoxPopEffect>(health_), localx_, localy_);
}

void GameEffectManager::AddIcePopEffect(float localx_, float localy_) { Add(std::make_shared<IcePopEffect>(), localx_, localy_); }

void GameEffectManager::AddScissorStartEffect(float localx_, float localy_) {
    Add(std::make_shared<ScissorStartEffect>(), localx_, localy_);
}

void GameEffectManager::AddScissorPopEffect(float localx_, float localy_) {
    Add(std::make_shared<ScissorPopEffect>(), localx_, localy_);
}

void GameEffectManager::AddBombEffect(float localx_, float localy_, float scale_) {
    // Written out instead of using Add, as SetScale must come after Init, when there is a visual
    // to scale, and before Play.
    auto effect = std::make_shared<BombEffect>();
    effect->Init({localx_, localy_});
    effect->SetScale(scale_);
    effect->Play();
    _listIndependentEffects.push_back(effect);
    ShakeBoard(false, 5);
}

void GameEffectManager::AddBonusBombEffect(float localx_, float localy_) {
    Add(std::make_shared<BonusBombEffect>(), localx_, localy_);
}

// ---- board shake ------------------------------------------------------------------------------

void GameEffectManager::ShakeBoard(bool resetshake, float strenth_) {
    const float seconds = IngameSettings::SHAKE_TIME();
    // Written as a negation so that NaN also ends here. The count and a running shake are left
    // alone.
    if (!(seconds > 0)) return;
    if (_tweener.IsActive()) {
        // The old shake is killed and the board put back first; otherwise the new one would start
        // from a displaced position.
        _tweener.Kill();
        _tweener = {};
        ResetShakedBoard();
    }
    // Overlapping calls with strength 5 give 5, 10, 15 and so on; the sixth reaches the cap of 30
    // and later ones stay there.
    _tweenerCount = resetshake ? 1 : _tweenerCount + 1;
    _fLastStrength = std::min(static_cast<float>(_tweenerCount) * strenth_, 30.0f);
    rt::GameObject* board = GameBoardDisplayManager::Instance().root();
    if (!board) return;
    rt::ShakeOptions options;
    options.vibrato = 30;
    options.randomness = 90;
    options.snapping = false;
    options.fadeOut = true;
    _tweener = rt::Tweens::ShakePosition(board->transform(), seconds, _fLastStrength, options);
    // The manager is a singleton that outlives every tween it starts, but a new instance may
    // stand in its place; only the one that started the shake completes it.
    _tweener.OnComplete([this, started = _tweener] {
        if (_tweener == started) OnShakeComplete();
    });
}

void GameEffectManager::OnShakeComplete() {
    _tweener = {};
    // With the count at 0 the next shake starts at its plain strength.
    _tweenerCount = 0;
    ResetShakedBoard();
}

void GameEffectManager::ResetShakedBoard() {
    rt::GameObject* board = GameBoardDisplayManager::Instance().root();
    if (!board) return;
    // The rest position comes from constants, not from a remembered value, so it is right in the
    // middle of a shake too.
    board->transform()->SetLocalPosition({Board::BOARD_POSITION_OFFSET_X + Board::GAMEBOARD_POSITION_OFFSET_X,
                                          Board::BOARD_POSITION_OFFSET_Y + Board::GAMEBOARD_POSITION_OFFSET_Y, 0});
}
