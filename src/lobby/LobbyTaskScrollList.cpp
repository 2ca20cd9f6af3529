/*
 * Lays out the strip of task cards and rebuilds it on each refresh, taking cards from a shared
 * pool. RefreshTask measures the strip, returns the old cards, and adds new ones in a fixed order
 * with the just completed task in front. That first card then shrinks away, and OnCardGone
 * measures again and slides the others together. CountItems and CreateScrollItem must agree on
 * which cards exist, because the start x comes from the count alone.
 */
#include "lobby/LobbyTaskScrollList.h"

#include <algorithm>
#include <string>

#include "foundation/ObjectPool.h"
#include "lobby/LobbyTaskScrollItem.h"
#include "lobby/LobbyTaskScrollItemDone.h"
#include "runtime/GameObject.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/ScrollRect.h"
#include "ui/CoverManager.h"
#include "userdata/SpecialTaskData.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

using Pool = ObjectPoolGameObject<LobbyTaskScrollItem>;

bool IsHighestEpisodeDone() {
    UserData& user = UserData::Instance();
    return user.taskData().IsDoneEpisode(user.commonData().highestEpisode);
}

// Special tasks of other episodes stay in `currentTasks` but get no card, so both the count and
// the cards go through this filter.
std::vector<std::string> ShownSpecialTasks() {
    UserData& user = UserData::Instance();
    std::vector<std::string> out;
    for (const std::string& id : user.specialTaskData().currentTasks)
        if (SpecialTaskData::GetEpisodeByTaskId(id) == user.episode) out.push_back(id);
    return out;
}

}  // namespace

int LobbyTaskScrollList::CountItems() {
    // The ongoing task stands for the completed card. LobbyTasks::Show clears it after
    // RefreshTask, so the count in OnCardGone is one lower: 4 with the completed card, then 3.
    UserData& user = UserData::Instance();
    return (user.currentOngoingTask.IsExist() ? 1 : 0) + (IsHighestEpisodeDone() ? 1 : 0) +
           static_cast<int>(user.taskData().currentTasks.size()) + static_cast<int>(ShownSpecialTasks().size());
}

float LobbyTaskScrollList::ScrollSetToCenterAndGetStartX() {
    const int n = CountItems();
    rt::RectTransform* content = scrollRect ? scrollRect->content.Get() : nullptr;
    if (content) {
        content->SetAnchoredPosition({0, content->anchoredPosition().y});
        // Taken once, while still negative, so that repeated calls widen from the original width
        // and do not add up.
        if (_fContentBaseWidth < 0) _fContentBaseWidth = content->sizeDelta().x;
    }
    // The gap follows each card but the last: 3 cards take 368 * 3 - 30 = 1074. In a strip 1280
    // wide they start at (1280 - 1074) / 2 = 103; 4 cards take 1442, so they start at 0 and the
    // content grows by 162.
    const float total = static_cast<float>((ITEM_WIDTH + ITEM_SPACE) * n - ITEM_SPACE);
    const float w = rectTransScroll ? rectTransScroll->rect().width : 0;
    if (w < total) {
        if (content) content->SetSizeDelta({_fContentBaseWidth + (total - w), content->sizeDelta().y});
        return 0;
    }
    if (content) content->SetSizeDelta({_fContentBaseWidth, content->sizeDelta().y});
    return (w - total) / 2;
}

void LobbyTaskScrollList::RefreshTask() {
    const float startX = ScrollSetToCenterAndGetStartX();
    if (!_bCreated) {
        _bCreated = true;
        _template = Template::Registered("LobbyTaskScrollItem");
        CreateScrollItem(startX);
        return;
    }
    // Old cards go back to the pool before new ones are drawn from it, so they can be used again.
    for (const rt::Handle<LobbyTaskScrollItem>& card : _listScrollItem) {
        if (!card) continue;
        card->Hide();
        Pool::Instance().Release(card);
    }
    _listScrollItem.clear();
    CreateScrollItem(startX);

    UserData& user = UserData::Instance();
    if (user.idForCompleteAni.empty()) return;
    const std::string id = user.idForCompleteAni;
    // Cleared only after CreateScrollItem has read it for the first card, and before the
    // animation, so a later refresh does not play it again.
    user.idForCompleteAni.clear();
    const auto it = std::find_if(_listScrollItem.begin(), _listScrollItem.end(), [&id](const auto& card) { return card && card->id() == id; });
    if (it == _listScrollItem.end()) return;
    if (CoverManager::HasInstance()) CoverManager::Instance()->ShowImmediately(CoverManager::E_Type::DONE_TASK, false);
    const rt::Handle<LobbyTaskScrollList> self(this);
    const rt::Handle<LobbyTaskScrollItem> card = *it;
    card->Disappear([self, card] {
        // The cover is lifted even if the list is gone by now; otherwise it would stay up.
        if (CoverManager::HasInstance()) CoverManager::Instance()->Hide(CoverManager::E_Type::DONE_TASK);
        if (self) self->OnCardGone(card);
    });
}

void LobbyTaskScrollList::OnCardGone(rt::Handle<LobbyTaskScrollItem> card) {
    if (card) {
        card->Hide();
        Pool::Instance().Release(card);
    }
    std::erase(_listScrollItem, card);
    // The finished task has left the list: the others close up on the new layout.
    const float startX = ScrollSetToCenterAndGetStartX();
    // The index is the place after the removal, so the card that was second moves to place 0.
    for (size_t i = 0; i < _listScrollItem.size(); ++i)
        if (_listScrollItem[i]) _listScrollItem[i]->MoveToCenter(startX, static_cast<int>(i));
}

void LobbyTaskScrollList::AddItem(const std::string& strId, float startX) {
    LobbyTaskScrollItem* card = Pool::Instance().Get(_template);
    card->Show();
    card->transform()->SetParent(transScrollItemParent ? transScrollItemParent.Get() : transform(), false);
    // The card joins the list at the end of this method, so the size is still its own index, 0 for
    // the first. Placing comes before SetData because a normal card passes its position to the
    // tutorial there.
    card->SetScrollPosition(startX, static_cast<int>(_listScrollItem.size()));
    card->SetData(strId);
    _listScrollItem.emplace_back(card);
}

void LobbyTaskScrollList::CreateScrollItem(float startX) {
    UserData& user = UserData::Instance();
    if (!user.idForCompleteAni.empty()) AddItem(user.idForCompleteAni, startX);
    // Walks a copy, so a change to `currentTasks` while a card is being set up cannot upset the
    // loop.
    for (const std::string& id : std::vector<std::string>(user.taskData().currentTasks)) AddItem(id, startX);
    if (IsHighestEpisodeDone()) AddItem(std::string(DONE_EPSIDOE), startX);
    for (const std::string& id : ShownSpecialTasks()) AddItem(id, startX);
}

}  // namespace Brimlet
