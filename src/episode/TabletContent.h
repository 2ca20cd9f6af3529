// The tablet's pages and lists. Only the upgrade page has content: the shown episode's quests
// with their progress, and the rating from the share of quests done.
#pragma once

#include <vector>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace rt {
class Button;
class GameObject;
class Image;
class RecyclingList;
class RectTransform;
class Text;
}  // namespace rt

namespace Brimlet {

class Table_upgrade_questRow;

class TabletContentMove : public DisplayMonoBehaviour {};
class TabletContentReview : public DisplayMonoBehaviour {};
class TabletContentUpkeep : public DisplayMonoBehaviour {};

/// The quests of one episode in a recycling list; each cell's value is its index.
class UpgradeScrollController : public DisplayMonoBehaviour {
public:
    rt::Handle<rt::RecyclingList> list;

    static int selectedEpisode() { return _nSelectedEpisode; }
    /// The quest rows of the selected episode.
    static const std::vector<const Table_upgrade_questRow*>& questList();

    void BrimAwake() override;
    void SetData(int episode);

private:
    static inline int _nSelectedEpisode = 0;
};

/// The upkeep list: laid out, with no rows to show.
class UpKeepScrollController : public DisplayMonoBehaviour {
public:
    rt::Handle<rt::RecyclingList> list;
    void BrimAwake() override;
};

class UpgradeScrollItem : public DisplayMonoBehaviour {
public:
    rt::Handle<rt::Text> textQuest, textProgress;
    rt::Handle<rt::RectTransform> transProgress;
    rt::Handle<rt::Button> buttonGo, buttonClaim;
    rt::Handle<rt::GameObject> goCheck;
    const Table_upgrade_questRow* row = nullptr;

    void BrimAwake() override;
    void UpdateContent(int index);
    void OnClickGo();
    void OnClickClaim();

private:
    rt::Vec2 _vecProgressSize{};
};

class UpKeepScrollItem : public DisplayMonoBehaviour {
public:
    rt::Handle<rt::Text> textTitle, textReward, textPriceCash, textPriceJewel, textRemainingTime;
    rt::Handle<rt::Image> imageIcon;
    rt::Handle<rt::Button> buttonRefresh, buttonExecute, buttonPurchaseByJewel;

    void BrimAwake() override;
    void UpdateContent(int) {}
    void OnClickRefresh();
    void OnClickExecute();
    void OnClickPurchaseByJewel();
};

class TabletContentUpgrade : public DisplayMonoBehaviour {
public:
    rt::Handle<UpgradeScrollController> scroll;
    rt::Handle<rt::GameObject> goLock;
    rt::Handle<rt::Text> textStarRate;
    rt::Handle<rt::RectTransform> transStar;

    void BrimAwake() override;
    void Show() override;

private:
    rt::Vec2 _vecStarSize{};
};

}  // namespace Brimlet
