/*
 * Plays short effects for collected goods and finished tasks out of pools. Each call takes a free
 * instance from its list through Take, which shows it, and then hands it the positions, amounts
 * and completion. An instance is free again once it is inactive in the hierarchy. The templates
 * must be registered before the first call, under the names the calls use. When no instance can be
 * made, the call ends without running its completion.
 */
#include "ui/CommonEffect.h"

#include <utility>

#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"

namespace Brimlet {
namespace {

// An effect drawn as `sprite`, or as a tinted square where it has none.
template <class U>
void RegisterEffect(rt::AssetLoader& loader, const char* name, rt::Color color, rt::Vec2 size, const char* sprite = nullptr) {
    // `name` and `sprite` are kept as bare pointers and read at each instantiation, so they must
    // outlive the registration; string literals do.
    loader.RegisterTemplate(name, [name, color, size, sprite](rt::Transform* parent) {
        rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
        rect->SetSizeDelta(size);
        auto* image = rect->gameObject()->AddComponent<rt::Image>();
        rt::AssetLoader& assets = rt::AssetLoader::Current();
        // The sprite is looked up when an instance is made, not at registration. The tint applies
        // only without a sprite, so a sprite is not coloured by it.
        if (sprite && assets.HasSprite(sprite)) image->sprite = assets.LoadSprite(sprite);
        else image->color = color;
        image->raycastTarget = false;  // effects never take taps
        // MakeEffect looks for this component on the root; without it, it would log an error and
        // destroy the new object.
        rect->gameObject()->AddComponent<U>();
        return rect->gameObject();
    });
}

}  // namespace

// The effect type follows from the list passed in, so the list and the template name must belong
// together: a name whose template holds another effect type gives null.
template <class U>
U* CommonEffect::Take(Pool<U>& list, const char* strTemplate) {
    U* effect = GetEffectFromPool<U>(list, strTemplate);
    // A new instance comes out of MakeEffect inactive, so it is shown here, before the caller's
    // SetData.
    if (effect) effect->Show();
    return effect;
}

void CommonEffect::BrimAwake() {
    _listStartTask.clear();
    _listCoinCollect.clear();
    _listCashCollect.clear();
    _listJewelCollect.clear();
    _listBoosterFiniteCollect.clear();
    _listNoAdsCollect.clear();
    _listHeartCollect.clear();
    _listRemoveTask.clear();
    _listCleaningSet.clear();
    _listInstallTask.clear();
    _listExtraMove.clear();
    // One coin effect is made ahead; the other lists fill on first use. If a second coin collect
    // starts while the first is still active, another instance is made and the list stays at two.
    CreatePoolForCount<EffectCoinCollect>(_listCoinCollect, "EffectCoinCollect", 1);
}

void CommonEffect::StartTask(Point start, Point target, Action onComplete) {
    if (auto* e = Take(_listStartTask, "EffectStartTask")) e->SetData(start, target, std::move(onComplete));
}

void CommonEffect::CoinCollect(Point start, Point target, int nQuantity, Action onComplete) {
    if (auto* e = Take(_listCoinCollect, "EffectCoinCollect")) e->SetData(start, target, nQuantity, std::move(onComplete));
}

void CommonEffect::JewelCollect(Point start, Point target, int nQuantity, Action onComplete) {
    if (auto* e = Take(_listJewelCollect, "EffectJewelCollect")) e->SetData(start, target, nQuantity, std::move(onComplete));
}

void CommonEffect::CashCollect(Point start, Point target, int nQuantity, Action onComplete) {
    if (auto* e = Take(_listCashCollect, "EffectCashCollect")) e->SetData(start, target, nQuantity, std::move(onComplete));
}

void CommonEffect::HeartCollect(Point start, Point target, int nQuantity, Action onComplete) {
    if (auto* e = Take(_listHeartCollect, "EffectHeartCollect")) e->SetData(start, target, nQuantity, std::move(onComplete));
}

// Shares the pool of HeartCollect: the same instance may get a quantity one time and seconds the
// next, and only the setter tells them apart.
void CommonEffect::HeartCollectFinite(Point start, Point target, int nSeconds, Action onComplete) {
    if (auto* e = Take(_listHeartCollect, "EffectHeartCollect")) e->SetDataFinite(start, target, nSeconds, std::move(onComplete));
}

// One pool serves all the kinds, so the kind is set anew at each use.
void CommonEffect::BoosterFiniteCollect(GoodsIcon::E_Type eType, Point start, Point target, int nQuantity, Action onComplete) {
    if (auto* e = Take(_listBoosterFiniteCollect, "EffectBoosterFiniteCollect"))
        e->SetData(eType, start, target, nQuantity, std::move(onComplete));
}

void CommonEffect::NoAdsCollect(Point start, Point target, Action onComplete) {
    if (auto* e = Take(_listNoAdsCollect, "EffectNoAdsCollect")) e->SetData(start, target, std::move(onComplete));
}

// Takes no completion, so the caller is not told when the effect ends; the install and cleaning
// effects work the same way.
void CommonEffect::RemoveTask(Point position) {
    if (auto* e = Take(_listRemoveTask, "EffectRemoveTask")) e->SetData(position);
}

void CommonEffect::InstallTask(Point position) {
    if (auto* e = Take(_listInstallTask, "EffectInstallTask")) e->SetData(position);
}

// Draws on the same pool as InstallTask; only the setter that receives the position differs.
void CommonEffect::InstallTaskToWorld(Point position) {
    if (auto* e = Take(_listInstallTask, "EffectInstallTask")) e->SetDataToWorld(position);
}

void CommonEffect::CleaningSet(Point position, int nKind) {
    // The cast checks nothing, so the caller must pass 0 to 3; 2, for example, becomes HAMMER.
    if (auto* e = Take(_listCleaningSet, "EffectCleaningSet")) e->SetData(position, static_cast<CleaningSetType::E_Type>(nKind));
}

void CommonEffect::ExtraMove(int nKind, Action onComplete) {
    if (auto* e = Take(_listExtraMove, "EffectExtraMove")) e->SetData(nKind, std::move(onComplete));
}

void RegisterCommonEffectTemplates(rt::AssetLoader& loader) {
    const rt::Vec2 small{48, 48}, large{160, 160};
    // Each name must match the one passed to Take or to the pool, or the effect cannot be made.
    RegisterEffect<EffectStartTask>(loader, "EffectStartTask", {0.95f, 0.85f, 0.35f, 1}, small);
    RegisterEffect<EffectCoinCollect>(loader, "EffectCoinCollect", {0.98f, 0.78f, 0.20f, 1}, small);
    RegisterEffect<EffectCashCollect>(loader, "EffectCashCollect", {0.35f, 0.80f, 0.40f, 1}, small);
    RegisterEffect<EffectJewelCollect>(loader, "EffectJewelCollect", {0.85f, 0.30f, 0.75f, 1}, small);
    RegisterEffect<EffectBoosterFiniteCollect>(loader, "EffectBoosterFiniteCollect", {0.30f, 0.60f, 0.95f, 1}, small);
    RegisterEffect<EffectNoAdsCollect>(loader, "EffectNoAdsCollect", {0.60f, 0.60f, 0.60f, 1}, small);
    RegisterEffect<EffectHeartCollect>(loader, "EffectHeartCollect", {0.95f, 0.30f, 0.35f, 1}, small);
    // This and the next two name a sprite; their colours show only when the loader does not have
    // it.
    RegisterEffect<EffectRemoveTask>(loader, "EffectRemoveTask", {1, 1, 1, 0.6f}, large, "fx_task_puff");
    RegisterEffect<EffectCleaningSet>(loader, "EffectCleaningSet", {0.70f, 0.90f, 1, 0.6f}, large, "fx_task_cleaning");
    RegisterEffect<EffectInstallTask>(loader, "EffectInstallTask", {1, 0.95f, 0.70f, 0.6f}, large, "fx_task_sparkle");
    RegisterEffect<EffectExtraMove>(loader, "EffectExtraMove", {0.40f, 0.85f, 0.95f, 1}, large);
    // The holder itself, stretched over its parent; the effects are made as its children and start
    // at its origin.
    RegisterEffectHolderTemplate<CommonEffect>(loader, "CommonEffect");
}

}  // namespace Brimlet
