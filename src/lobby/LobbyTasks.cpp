/*
 * Opens and builds the lobby's task screen. BuildLobbyTasks puts the strip, progress bar and back
 * button together once and leaves them hidden. Show then brings the user's task data up to date,
 * has the strip and bar draw from it, and finally forgets the ongoing task. Both of them read that
 * task, so the order inside Show matters.
 */
#include "lobby/LobbyTasks.h"

#include "lobby/Lobby.h"
#include "lobby/LobbyTaskProgressBar.h"
#include "lobby/LobbyTaskScrollList.h"
#include "lobby/NewTaskAlarm.h"
#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/ScrollRect.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

void LobbyTasks::BrimAwake() {
    // The click holds a handle and not `this`, so a press after the screen is destroyed does
    // nothing.
    const rt::Handle<LobbyTasks> self(this);
    if (buttonBack) buttonBack->onClick.Subscribe([self] {
        if (self) self->OnClickBack();
    });
}

void LobbyTasks::Show() {
    DisplayMonoBehaviour::Show();
    if (TopGoodsUI::HasInstance()) TopGoodsUI::Instance()->Appear(TopGoodsUI::E_Align::LEFT, E_Goods::COIN);
    UserData& user = UserData::Instance();
    const int highest = user.commonData().highestEpisode;
    // Runs before the cards are built, so that a newly started episode's tasks are already in the
    // list they are made from.
    if (user.taskData().IsNeedNewEpisode(highest)) user.taskData().SetNewEpisode(highest);
    if (lobbyTaskScrollList) lobbyTaskScrollList->RefreshTask();
    if (lobbyTaskProgressBar) {
        // Right after a task the fill moves, so a finished group's check comes as it fills.
        lobbyTaskProgressBar->SetProgressIcon();
        lobbyTaskProgressBar->Fill(!user.currentOngoingTask.IsExist());
    }
    // Must follow RefreshTask, which counts the ongoing task as a card, and Fill, which uses it to
    // choose between moving and jumping. Cleared earlier, the strip would be measured one card
    // short and the bar would not animate.
    user.currentOngoingTask.Clear();
    if (Lobby::HasInstance() && Lobby::Instance()->newTaskAlarm) Lobby::Instance()->newTaskAlarm->ClearTask();
}

void LobbyTasks::OnClickBack() {
    SoundManager::Instance()->lobby().sfx().Play(E_LobbySFX::qvr_back_button_click);
    if (Lobby::HasInstance()) Lobby::Instance()->SetUIView(Lobby::E_View::HOME);
}

// Call once for each layer wanted, as every call makes a new one. The caller gets it inactive and
// opens it with Show.
LobbyTasks* BuildLobbyTasks(rt::Transform* parent) {
    rt::RectTransform* root = rt::RectTransform::Create("LobbyTasks", parent);
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSizeDelta({0, 0});
    LobbyTasks* tasks = root->gameObject()->AddComponent<LobbyTasks>();

    rt::RectTransform* viewport = rt::RectTransform::Create("Scroll", root);
    // Spans the parent's full width at mid height, so the strip's width follows the screen and its
    // height stays 500.
    viewport->SetAnchors({0, 0.5f}, {1, 0.5f});
    viewport->SetSizeDelta({0, 500});
    rt::RectTransform* content = rt::RectTransform::Create("Content", viewport);
    // Pinned by its top left corner, so widening it for more cards extends it to the right and
    // leaves the first card where it is.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    // The list takes this width of 0 as its base the first time it measures.
    content->SetSizeDelta({0, 500});
    rt::ScrollRect* scroll = viewport->gameObject()->AddComponent<rt::ScrollRect>();
    scroll->content = content;
    LobbyTaskScrollList* list = viewport->gameObject()->AddComponent<LobbyTaskScrollList>();
    list->scrollRect = scroll;
    list->rectTransScroll = viewport;
    list->transScrollItemParent = content;
    tasks->lobbyTaskScrollList = list;

    tasks->lobbyTaskProgressBar = BuildLobbyTaskProgressBar(root);

    rt::RectTransform* back = rt::RectTransform::Create("ButtonBack", root);
    back->SetAnchors({0, 0}, {0, 0});
    back->SetSizeDelta({120, 120});
    back->SetAnchoredPosition({80, 80});
    // Back to the house: the round lobby button with the home icon.
    back->gameObject()->AddComponent<rt::Image>()->sprite = rt::AssetLoader::Current().LoadSprite("lobby_button_round");
    rt::RectTransform* home = rt::RectTransform::Create("Icon", back);
    home->SetSizeDelta({72, 72});
    auto* icon = home->gameObject()->AddComponent<rt::Image>();
    icon->sprite = rt::AssetLoader::Current().LoadSprite("lobby_icon_home");
    // The icon lies over the button, so it lets touches through to it.
    icon->raycastTarget = false;
    tasks->buttonBack = back->gameObject()->AddComponent<rt::Button>();
    // Called by hand after `buttonBack` is set: BrimAwake skips an empty button, and the click
    // would then never be connected.
    tasks->BrimAwake();
    root->gameObject()->SetActive(false);
    return tasks;
}

}  // namespace Brimlet
