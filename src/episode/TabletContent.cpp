/*
 * Fills the tablet's upgrade page from the quest table and the player's quest records. Showing the
 * page decides whether the episode's list is locked, hands an unlocked episode to the scroll
 * controller, and works out the star rating itself. The controller keeps the selected episode in a
 * static, and the recycled cells read it back to find their row and progress, so it has to be set
 * before the list reloads. Child objects are looked up by path on awake, and most later uses check
 * the handle, so a layout may lack some of them.
 */
#include "episode/TabletContent.h"

#include <algorithm>
#include <utility>

#include "foundation/Format.h"
#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/RecyclingList.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/FindChildComponent.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "tables/Table_stringtable.h"
#include "tables/Table_upgrade_quest.h"
#include "ui/PopupCommon.h"
#include "userdata/TaskData.h"
#include "userdata/UpgradeQuestData.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

template <class C>
void Wire(const rt::Handle<rt::Button>& button, C* target, void (C::*handler)()) {
    // The closure holds a handle, not the raw pointer, and tests it on the click, so a button that
    // outlives its target does nothing.
    if (button) button->onClick.Subscribe([self = rt::Handle<C>(target), handler] {
        if (self) (self.Get()->*handler)();
    });
}

const std::vector<const Table_upgrade_questRow*>& QuestsOf(int episode) {
    // Static because the function returns a reference: the empty list must outlive the call when
    // there is no table.
    static const std::vector<const Table_upgrade_questRow*> none;
    if (!TableManager::HasInstance() || !TableManager::Instance()->Getupgrade_quest()) return none;
    return TableManager::Instance()->Getupgrade_quest()->GetQuestList(episode);
}

/// A share for a bar or a rating: 0 without a whole, and never beyond 0..1.
float Share(float part, float whole) { return whole > 0 ? std::clamp(part / whole, 0.0f, 1.0f) : 0.0f; }

void SetWidth(const rt::Handle<rt::RectTransform>& bar, rt::Vec2 full, float share) {
    // Scales from the full size passed in, not the bar's current one; otherwise each refresh would
    // shrink an already shortened bar.
    if (bar) bar->SetSizeDelta({full.x * share, full.y});
}

template <class C>
void SetShown(const rt::Handle<C>& c, bool shown) {
    if (!c) return;
    // The branch not taken is discarded at compile time, so a GameObject handle needs no
    // gameObject() member.
    if constexpr (std::is_same_v<C, rt::GameObject>) c->SetActive(shown);
    else c->gameObject()->SetActive(shown);
}

rt::Handle<rt::GameObject> ChildObject(rt::Transform* root, std::string_view path) {
    rt::Transform* t = root->Find(path);
    return t ? rt::Handle<rt::GameObject>(t->gameObject()) : rt::Handle<rt::GameObject>();
}

}  // namespace

const std::vector<const Table_upgrade_questRow*>& UpgradeScrollController::questList() { return QuestsOf(_nSelectedEpisode); }

void UpgradeScrollController::BrimAwake() {
    if (!list) list = rt::Handle<rt::RecyclingList>(gameObject()->GetComponent<rt::RecyclingList>());
    // A list already set is kept; with none set or found, SetData still records the episode but
    // loads nothing.
    if (!list) return;
    list->createCell = [](rt::RectTransform& parent) { return rt::AssetLoader::Current().Instantiate("UpgradeScrollItem", &parent); };
    // Captures nothing: a cell gets only its index and finds its quest through the static episode.
    list->fillCell = [](rt::GameObject& cell, int index) {
        if (auto* item = cell.GetComponent<UpgradeScrollItem>()) item->UpdateContent(index);
    };
}

void UpgradeScrollController::SetData(int episode) {
    // Must come before the reload, since both the row count and the cells being filled depend on
    // the selected episode.
    _nSelectedEpisode = episode;
    if (list) list->ReloadData(static_cast<int>(questList().size()));
}

void UpKeepScrollController::BrimAwake() {
    if (!list) list = rt::Handle<rt::RecyclingList>(gameObject()->GetComponent<rt::RecyclingList>());
}

void UpgradeScrollItem::BrimAwake() {
    textQuest = FindChildComponent<rt::Text>(transform(), "Quest");
    textProgress = FindChildComponent<rt::Text>(transform(), "Progress");
    transProgress = FindChildComponent<rt::RectTransform>(transform(), "ProgressBack/Progress");
    buttonGo = FindChildComponent<rt::Button>(transform(), "ButtonGo");
    buttonClaim = FindChildComponent<rt::Button>(transform(), "ButtonClaim");
    goCheck = ChildObject(transform(), "Check");
    // Read before the first UpdateContent changes the width; this is the 100% size for all later
    // updates.
    if (transProgress) _vecProgressSize = transProgress->sizeDelta();
    for (const auto& [path, id] : {std::pair{"ButtonGo/Label", "Tablet_Go"}, {"ButtonClaim/Label", "Tablet_Claim"}})
        if (const rt::Handle<rt::Text> label = FindChildComponent<rt::Text>(transform(), path)) label->SetText(LocalString(id));
    Wire(buttonGo, this, &UpgradeScrollItem::OnClickGo);
    Wire(buttonClaim, this, &UpgradeScrollItem::OnClickClaim);
}

void UpgradeScrollItem::UpdateContent(int index) {
    const auto& quests = UpgradeScrollController::questList();
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    // Out of range, the row becomes null and the cell's visuals stay as they were.
    row = index >= 0 && static_cast<std::size_t>(index) < quests.size() ? quests[static_cast<std::size_t>(index)] : nullptr;
    if (!row) return;
    if (textQuest) textQuest->SetText(row->quest_name_ref ? row->quest_name_ref->GetLocalString() : row->quest_name);
    const DoneUpgradeQuest* p =
        UserData::Instance().upgradeQuestData().GetDoneData(UpgradeScrollController::selectedEpisode(), row->q_goal);
    // A quest without a record shows the values of a default record.
    const DoneUpgradeQuest progress = p ? *p : DoneUpgradeQuest{};
    if (textProgress) textProgress->SetText(Format("{0}/{1}", progress.doneCount, progress.goalCount));
    // With 3 of 4 done, a bar 200 wide becomes 150; a goal of zero gives an empty bar.
    SetWidth(transProgress, _vecProgressSize,
             Share(static_cast<float>(progress.doneCount), static_cast<float>(progress.goalCount)));
    // Tests p as well, so that the default record can't count as reached through equal counts.
    const bool atGoal = p && progress.goalCount == progress.doneCount;
    // Exactly one of the three shows: go before the goal, claim at the goal, and the check once
    // the reward is taken.
    SetShown(buttonGo, !atGoal);
    SetShown(goCheck, atGoal && progress.isTakeReward);
    SetShown(buttonClaim, atGoal && !progress.isTakeReward);
}

void UpgradeScrollItem::OnClickGo() { PlayButtonClick(); }
void UpgradeScrollItem::OnClickClaim() { PlayButtonClick(); }

void UpKeepScrollItem::BrimAwake() {
    buttonRefresh = FindChildComponent<rt::Button>(transform(), "ButtonRefresh");
    buttonExecute = FindChildComponent<rt::Button>(transform(), "ButtonExecute");
    buttonPurchaseByJewel = FindChildComponent<rt::Button>(transform(), "ButtonPurchaseByJewel");
    Wire(buttonRefresh, this, &UpKeepScrollItem::OnClickRefresh);
    Wire(buttonExecute, this, &UpKeepScrollItem::OnClickExecute);
    Wire(buttonPurchaseByJewel, this, &UpKeepScrollItem::OnClickPurchaseByJewel);
}

void UpKeepScrollItem::OnClickRefresh() { PlayButtonClick(); }
void UpKeepScrollItem::OnClickExecute() { PlayButtonClick(); }
void UpKeepScrollItem::OnClickPurchaseByJewel() { PlayButtonClick(); }

void TabletContentUpgrade::BrimAwake() {
    scroll = FindChildComponent<UpgradeScrollController>(transform(), "Scroll");
    goLock = ChildObject(transform(), "Lock");
    textStarRate = FindChildComponent<rt::Text>(transform(), "StarRate");
    transStar = FindChildComponent<rt::RectTransform>(transform(), "StarBack/Star");
    // The unshortened star width, taken before Show scales it.
    if (transStar) _vecStarSize = transStar->sizeDelta();
}

void TabletContentUpgrade::Show() {
    DisplayMonoBehaviour::Show();
    UserData& user = UserData::Instance();
    const int episode = user.episode;
    // While the episode isn't done, the lock shows and the controller keeps its earlier selection.
    if (user.taskData().IsDoneEpisode(episode)) {
        SetShown(goLock, false);
        if (scroll) scroll->SetData(episode);
    } else {
        SetShown(goLock, true);
    }
    // The rating counts the quest records also while the list is locked.
    const auto& quests = QuestsOf(episode);
    int done = 0;
    for (const Table_upgrade_questRow* quest : quests) {
        // A quest without a record counts as not done but still belongs to the whole.
        const DoneUpgradeQuest* p = user.upgradeQuestData().GetDoneData(episode, quest->q_goal);
        if (p && p->doneCount >= p->goalCount) ++done;
    }
    // 2 of 4 quests give 0.5: the text reads 2.5 and the star bar is half as wide. An episode
    // without quests rates 0.
    const float rate = Share(static_cast<float>(done), static_cast<float>(quests.size()));
    if (textStarRate) textStarRate->SetText(Format("{0:0.0}", rate * 5));
    SetWidth(transStar, _vecStarSize, rate);
}

}  // namespace Brimlet
