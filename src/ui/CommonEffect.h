// The holder of the interface's pooled effects, reached through EffectManager's `common`. Each
// operation takes a free instance of its kind, shows it and hands it its data.
#pragma once

#include <functional>

#include "runtime/Math.h"
#include "ui/EffectStartTask.h"
#include "ui/GoodsIcon.h"
#include "ui/AbstractEffect.h"
#include "ui/EffectCollectBase.h"
#include "ui/EffectRemoveTask.h"

namespace rt {
class AssetLoader;
}

namespace Brimlet {

class CommonEffect : public AbstractEffect<CommonEffect> {
public:
    using Point = rt::Vec3;
    using Action = std::function<void()>;

    /// Empty pools, and one coin-collect instance made at once.
    void BrimAwake() override;

    void StartTask(Point start, Point target, Action onComplete);
    void CoinCollect(Point start, Point target, int nQuantity, Action onComplete);
    void JewelCollect(Point start, Point target, int nQuantity, Action onComplete);
    void CashCollect(Point start, Point target, int nQuantity, Action onComplete);
    void HeartCollect(Point start, Point target, int nQuantity, Action onComplete);
    void HeartCollectFinite(Point start, Point target, int nSeconds, Action onComplete);
    void BoosterFiniteCollect(GoodsIcon::E_Type eType, Point start, Point target, int nQuantity, Action onComplete);
    void NoAdsCollect(Point start, Point target, Action onComplete);
    void RemoveTask(Point position);
    void InstallTask(Point position);
    void InstallTaskToWorld(Point position);
    void CleaningSet(Point position, int nKind);
    void ExtraMove(int nKind, Action onComplete);

    const Pool<EffectCoinCollect>& coinCollects() const { return _listCoinCollect; }

private:
    /// A free instance of the pool, shown; none when its template cannot be made.
    template <class U>
    U* Take(Pool<U>& list, const char* strTemplate);

    Pool<EffectStartTask> _listStartTask;
    Pool<EffectCoinCollect> _listCoinCollect;
    Pool<EffectCashCollect> _listCashCollect;
    Pool<EffectJewelCollect> _listJewelCollect;
    Pool<EffectBoosterFiniteCollect> _listBoosterFiniteCollect;
    Pool<EffectNoAdsCollect> _listNoAdsCollect;
    Pool<EffectHeartCollect> _listHeartCollect;
    Pool<EffectRemoveTask> _listRemoveTask;
    Pool<EffectCleaningSet> _listCleaningSet;
    Pool<EffectInstallTask> _listInstallTask;
    Pool<EffectExtraMove> _listExtraMove;
};

/// "CommonEffect" and the templates of its effects, each named after its effect class.
void RegisterCommonEffectTemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
