/*
 * Shows the episodes as a carousel of cards and moves the player to the one chosen. The carousel
 * creates, fills and positions the cards through callbacks set in the template and in BrimAwake; a
 * card redraws itself from the player's progress and the episode table. Cards count from 0 and
 * episodes from 1, and one more card than MaxStage stands at the end for what is coming soon. The
 * popup opens freely through ShowDirectly, or with its controls locked through MoveNextEpisode and
 * ForceDownload. Screenshots come from one downloader shared by the cards, which they poll.
 */
#include "characters/PopupEpisodeMove.h"

#include <algorithm>
#include <utility>

#include "assets/AssetBundleManager.h"
#include "foundation/AnimationPlayer.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "lobby/Lobby.h"
#include "runtime/GameObject.h"
#include "runtime/animation/Animator.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Carousel.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RawImage.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "tables/Table_episode_common.h"
#include "tables/Table_stringtable.h"
#include "ui/CoverManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/GameConfig.h"
#include "userdata/TaskData.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

constexpr float kScreenshotPollSeconds = 0.5f;
// How long the cover stays on after a change of selection.
constexpr float kSelectionCoverSeconds = 0.4f;
constexpr float kMoveNextDelaySeconds = 0.5f;

// A part that is not set is skipped, so a card or popup can do without it.
template <class T>
void SetShown(const rt::Handle<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}
void SetShown(const rt::Handle<rt::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// Table colours run from 0 to 255: {51, 102, 255} becomes {0.2, 0.4, 1}. Fewer than three channels
// give white, and further ones are ignored.
rt::Color ColorOf(const std::vector<float>& rgb) {
    if (rgb.size() < 3) return rt::Color::White();
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1};
}

std::string RowText(const Table_stringtableRow* row) { return row ? row->GetLocalString() : std::string(); }

int HighestEpisode() { return UserData::Instance().commonData().highestEpisode; }

// The handle is empty when the path leads nowhere, and callers test it before use.
template <class T>
rt::Handle<T> Find(const rt::GameObject& root, const char* path) {
    rt::Transform* t = root.transform()->Find(path);
    return t ? rt::Handle<T>(t->gameObject()->GetComponent<T>()) : rt::Handle<T>();
}

// Plays `state` when the animator has it, then `then`; without it `then` runs at once.
void PlayThen(const rt::Handle<rt::Animator>& animator, const char* state, std::function<void()> then) {
    // When the animator is missing, inactive or lacks the state, `then` still runs. Hide depends
    // on this, as its real closing is done in `then`.
    if (animator && animator->gameObject()->activeInHierarchy() && animator->HasState(state)) {
        AnimationPlayer::PlayAnimator(animator.Get(), state, std::move(then));
        return;
    }
    if (then) then();
}

}  // namespace

// ---- cards

void EpisodeMoveScrollItem::Start() {
    const rt::Handle<EpisodeMoveScrollItem> self(this);
    // Both buttons share one handler; OnClickMove tells from the episode what to do.
    for (const rt::Handle<rt::Button>& button : {buttonMove, buttonInProgress})
        if (button) button->onClick.Subscribe([self] {
            if (self) self->OnClickMove();
        });
}

// UpdatePosition stores the position but leaves an inactive animator alone, so the pose is applied
// again once the card is enabled.
void EpisodeMoveScrollItem::OnEnable() { UpdatePosition(currentPosition); }

// Cells are reused for other episodes, so each branch sets the parts the other one changes. With
// ten stages and a highest episode of 4, card 3 can be moved to, 4 is in progress, 5 to 10 are
// locked and 11 is coming soon.
void EpisodeMoveScrollItem::UpdateContent() {
    const int episode = Index + 1;
    const int maxStage = PopupEpisodeMove::MaxStage();
    const int highest = HighestEpisode();
    const bool comingSoon = episode > maxStage;
    // Stops the wait for the previous episode's picture first; otherwise it could later put that
    // picture on a card now showing another episode.
    if (_screenshot) StopRoutine(_screenshot);
    _screenshot = {};
    if (episode > highest) {
        if (imageScreenshot) imageScreenshot->color = comingSoon ? matColor : matGray;
        SetShown(goLock, !comingSoon);
        SetShown(goComingSoon, comingSoon);
        SetShown(buttonMove, false);
        SetShown(imageStamp, false);
        SetShown(buttonInProgress, false);
    } else {
        SetShown(goLock, false);
        SetShown(goComingSoon, false);
        SetShown(buttonInProgress, episode == highest);
        SetShown(buttonMove, episode != highest);
        SetShown(imageStamp, UserData::Instance().taskData().IsDoneEpisode(episode));
        // An open episode's picture takes the stamp's tint, whether or not the stamp itself is
        // shown.
        if (imageScreenshot) imageScreenshot->color = imageStamp ? imageStamp->color : matColor;
    }
    const Table_episode_commonRow* row =
        comingSoon ? nullptr : TableManager::Instance()->Getepisode_commonRow(Format("{0:D3}", episode));
    // An episode without a table row looks like one that is coming soon, but also logs a warning.
    if (comingSoon || !row) {
        if (!comingSoon) Debug::LogWarning(Format("Episode {0} has no row in episode_common", episode));
        if (imageScreenshot) {
            imageScreenshot->texture = spriteComingSoon;
            imageScreenshot->gameObject()->SetActive(true);
        }
        if (textCity) textCity->SetText(LocalString("ComingSoon"));
        SetShown(textCode, false);
        SetShown(textTitle, false);
        if (textContent) textContent->SetText(LocalString("ComingSoon_Subtitle"));
        if (textCode) textCode->color = {138 / 255.0f, 147 / 255.0f, 155 / 255.0f, 1};
        if (imageTitleBg) imageTitleBg->color = {25 / 255.0f, 29 / 255.0f, 38 / 255.0f, 1};
    } else {
        if (textCity) textCity->SetText(RowText(row->city_ref));
        if (textTitle) textTitle->SetText(RowText(row->title_ref));
        if (textContent) textContent->SetText(RowText(row->content_ref));
        if (textCode) textCode->SetText(row->code);
        SetShown(textCode, true);
        SetShown(textTitle, true);
        if (textCode) textCode->color = ColorOf(row->code_color);
        if (imageTitleBg) imageTitleBg->color = ColorOf(row->title_bg_color);
        // Polling starts only on an active card. Cards filled while the popup is hidden get their
        // routine from the RefreshCards call at the end of Show.
        if (gameObject()->activeInHierarchy()) _screenshot = StartRoutine(ScreenshotRoutine(episode));
    }
    // This comes after the branches above because it overrides them: only the selected card keeps
    // its move button. As last sibling that card also draws over its neighbours.
    const bool selected = context && context->selectedIndex() == Index;
    if (selected) transform()->SetAsLastSibling();
    else SetShown(buttonMove, false);
}

// Hides the picture, which uncovers the waiting icon behind it, then asks the downloader every
// half second until the texture is there. It has no time limit; UpdateContent stops it when the
// card is filled anew.
rt::Routine EpisodeMoveScrollItem::ScreenshotRoutine(int episode) {
    if (imageScreenshot) imageScreenshot->gameObject()->SetActive(false);
    for (;;) {
        rt::TextureId texture;
        if (PopupEpisodeMove::bgDownloader && PopupEpisodeMove::bgDownloader->TryGetTexture(episode, texture)) {
            if (imageScreenshot) {
                imageScreenshot->texture = texture;
                imageScreenshot->gameObject()->SetActive(true);
            }
            co_return;
        }
        co_await rt::WaitForSeconds{kScreenshotPollSeconds};
    }
}

// Uses the "scroll" state as a pose strip: it jumps to the given fraction of the clip and freezes
// there with speed 0. A position of 0.5 shows the pose halfway through.
void EpisodeMoveScrollItem::UpdatePosition(float position) {
    currentPosition = position;
    if (!animator || !animator->gameObject()->activeInHierarchy()) return;
    animator->Play("scroll", -1, position);
    animator->SetSpeed(0);
}

void EpisodeMoveScrollItem::OnClickMove() {
    PlayButtonClick();
    const int episode = Index + 1;
    // The player is already in this episode, so there is nothing to load and the popup just
    // closes.
    if (episode == UserData::Instance().episode) {
        PopupManager::Instance()->Hide<PopupEpisodeMove>();
        return;
    }
    AssetBundleManager* manager = AssetBundleManager::Instance();
    if (!manager->IsNeedToDownload(episode)) {
        if (Lobby::HasInstance()) Lobby::Instance()->MoveEpisode(episode);
        return;
    }
    // The move waits for a successful download; after a failed one the popup stays as it is. The
    // callback holds only the episode number, since the card may be gone or refilled by then, and
    // it looks for the lobby afresh.
    manager->DownloadEpisode(episode, AssetBundleManager::E_Type::NEW_EPISODE_FORCE, PopupEpisodeMove::categoryForEvent,
                             [episode](bool bSuccess) {
                                 if (bSuccess && Lobby::HasInstance()) Lobby::Instance()->MoveEpisode(episode);
                             });
}

// ---- the selector

int PopupEpisodeMove::MaxStage() {
    const Table_episode_common* table = TableManager::Instance()->Getepisode_common();
    const int existing = table ? static_cast<int>(table->dicepisode_commonRow.size()) : 0;
    const int option = GameConfig::option.MAX_STAGE;
    // The option can only lower the count: with 12 rows, 10 gives 10, 20 gives 12, and 0 or less
    // means no limit. Without a table the result is 0, which leaves just the coming soon card.
    return option > 0 ? std::min(option, existing) : existing;
}

int PopupEpisodeMove::selectedIndex() const { return scroller ? scroller->selectedIndex() : 0; }

void PopupEpisodeMove::BrimAwake() {
    const rt::GameObject& root = *gameObject();
    buttonBack = Find<rt::Button>(root, "ButtonBack");
    buttonPrev = Find<rt::Button>(root, "ButtonPrev");
    buttonNext = Find<rt::Button>(root, "ButtonNext");
    scroller = Find<rt::Carousel>(root, "ScrollView");
    if (scroller) scrollView = scroller->gameObject();
    closePopup = Find<AnywhereClosePopup>(root, "Anywhere");
    // An animator that is already set is kept.
    if (!aniDisplay) aniDisplay = root.GetComponent<rt::Animator>();
    const rt::Handle<PopupEpisodeMove> self(this);
    if (buttonBack) buttonBack->onClick.Subscribe([self] {
        PlayButtonClick();
        if (self) self->Hide();
    });
    for (const auto& [button, by] : {std::pair{buttonPrev, -1}, std::pair{buttonNext, 1}})
        if (button) button->onClick.Subscribe([self, by = by] {
            PlayButtonClick();
            if (!self || !self->scroller) return;
            // Taps wait until the carousel has settled on the new card.
            CoverManager::Instance()->ShowImmediately(CoverManager::E_Type::MOVE_EPISODE_BUTTON, false);
            // The selection change that follows starts SelectionCoverRoutine, which takes the
            // cover off again.
            self->scroller->Select(self->scroller->selectedIndex() + by);
        });
    if (scroller) {
        scroller->onSelectionChanged.Subscribe([self](int index) {
            if (!self) return;
            // The cards are redrawn on each change because the move button and the drawing order
            // depend on which card is selected.
            self->RefreshCards();
            self->OnSelectionChanged(index);
        });
        scroller->fillCell = [self](rt::GameObject& cell, int index) {
            auto* item = cell.GetComponent<EpisodeMoveScrollItem>();
            if (!item || !self) return;
            // Index and context must be set before UpdateContent, which reads the episode from one
            // and the selection from the other.
            item->Index = index;
            item->context = self;
            item->UpdateContent();
        };
        scroller->onCellPosition = [](rt::GameObject& cell, int, float position) {
            if (auto* item = cell.GetComponent<EpisodeMoveScrollItem>()) item->UpdatePosition(position);
        };
    }
    bgDownloader = std::make_unique<EpisodeBgDownloader>();
}

void PopupEpisodeMove::BrimOnDestroy() {
    // Screenshot routines test the downloader before each use, and Show makes a new one when it is
    // gone.
    bgDownloader.reset();
    AbstractPopup::BrimOnDestroy();
}

void PopupEpisodeMove::Select(int episode) {
    if (!scroller) return;
    // The card count may have changed with the server's options since the last opening.
    if (scroller->cellCount() != MaxStage() + 1) scroller->ReloadData(MaxStage() + 1);
    // Turns an episode into a card index. With ten stages, episode 4 gives 3, 0 gives 0 and 99
    // gives 10, the coming soon card.
    scroller->Select(std::clamp(episode, 1, MaxStage() + 1) - 1, false);
    // Redraws even if the same card stays selected, since the player's progress may have changed.
    RefreshCards();
}

void PopupEpisodeMove::RefreshCards() {
    if (!scroller) return;
    // Only cards in view are redrawn; the others are filled when the carousel brings them in.
    for (const auto& [index, cell] : scroller->pool().Visible())
        if (auto* item = cell->GetComponent<EpisodeMoveScrollItem>()) item->UpdateContent();
}

void PopupEpisodeMove::ShowDirectly(int episode) {
    categoryForEvent.clear();
    Select(episode);
    // Must come before OnSelectionChanged, which does nothing while dragging is off. That call
    // then hides the arrow that leads nowhere at either end.
    SetInteraction(true);
    OnSelectionChanged(selectedIndex());
}

// `episode` is the one being left: the popup opens on its card and slides to the next after a
// short wait. The cover and the locked controls keep the player from interfering meanwhile.
void PopupEpisodeMove::MoveNextEpisode(int episode) {
    categoryForEvent = "Episode Select";
    CoverManager::Instance()->ShowImmediately(CoverManager::E_Type::MOVE_NEXT_EPISODE_POPUP, false);
    Select(episode);
    SetInteraction(false);
    StartRoutine(MoveNextRoutine());
}

rt::Routine PopupEpisodeMove::MoveNextRoutine() {
    co_await rt::WaitForSeconds{kMoveNextDelaySeconds};
    CoverManager::Instance()->Hide(CoverManager::E_Type::MOVE_NEXT_EPISODE_POPUP);
    if (scroller) scroller->SelectNext();
}

// Opens on the episode with the controls locked. The download itself starts in OnClickMove, from
// the card's button, which SetInteraction does not touch.
void PopupEpisodeMove::ForceDownload(int episode) {
    categoryForEvent = "Title";
    Select(episode);
    SetInteraction(false);
}

void PopupEpisodeMove::SetInteraction(bool bOn) {
    SetShown(buttonBack, bOn);
    SetShown(buttonPrev, bOn);
    SetShown(buttonNext, bOn);
    // This flag also tells OnSelectionChanged and AndroidBackButton whether the controls are on.
    if (scroller) scroller->draggable = bOn;
    if (closePopup && closePopup->buttonAnywhere) closePopup->buttonAnywhere->SetInteractable(bOn);
}

void PopupEpisodeMove::OnSelectionChanged(int index) {
    // With the controls locked the arrows must stay hidden, so nothing is updated.
    if (!scroller || !scroller->draggable) return;
    // Of eleven cards, index 0 shows only the next arrow, 5 shows both and 10 only the previous
    // one.
    const bool last = index != 0 && index == scroller->cellCount() - 1;
    SetShown(buttonPrev, last || index != 0);
    SetShown(buttonNext, !last);
    StartRoutine(SelectionCoverRoutine());
}

rt::Routine PopupEpisodeMove::SelectionCoverRoutine() {
    co_await rt::WaitForSeconds{kSelectionCoverSeconds};
    CoverManager::Instance()->Hide(CoverManager::E_Type::MOVE_EPISODE_BUTTON);
}

void PopupEpisodeMove::Show() {
    // A flag left set by an unfinished close would make the next Hide return at once.
    _bHiding = false;
    if (!bgDownloader) bgDownloader = std::make_unique<EpisodeBgDownloader>();
    bgDownloader->Check();
    // The cards are counted when shown: the tables and the server's MAX_STAGE arrive after the
    // popup may have been built.
    if (scroller && scroller->cellCount() != MaxStage() + 1) scroller->ReloadData(MaxStage() + 1);
    // The base class shows the popup first because PlayThen skips the animation on an inactive
    // object and the cards start their screenshot routines only when active.
    AbstractPopup::Show();
    PlayThen(aniDisplay, kShowState, nullptr);
    RefreshCards();
}

void PopupEpisodeMove::Hide() {
    // A second call during the closing animation is ignored, so the animation does not start over.
    if (_bHiding || IsHide()) return;
    _bHiding = true;
    const rt::Handle<PopupEpisodeMove> self(this);
    // The popup is really hidden only after the animation has played, or at once when there is
    // none.
    PlayThen(aniDisplay, kHideState, [self] {
        if (!self) return;
        self->AbstractPopup::Hide();
        self->_bHiding = false;
    });
}

void PopupEpisodeMove::AndroidBackButton() {
    // The back button does nothing while the controls are locked, so a forced choice cannot be
    // skipped that way, nor while the popup is closing.
    if (scroller && scroller->draggable && isShow() && !_bHiding) AbstractPopup::AndroidBackButton();
}

// ---- the template

namespace {

rt::RectTransform* Part(const char* name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at, rt::Color colour) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    rect->gameObject()->AddComponent<rt::Image>()->color = colour;
    return rect;
}

// A part drawn with a sprite of the content; sliced when the sprite has borders.
rt::RectTransform* SpritePart(const char* name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at, const char* sprite) {
    rt::RectTransform* rect = Part(name, parent, size, at, rt::Color::White());
    auto* image = rect->gameObject()->GetComponent<rt::Image>();
    image->sprite = rt::AssetLoader::Current().LoadSprite(sprite);
    if (image->sprite && image->sprite->hasBorder()) image->type = rt::Image::Type::Sliced;
    return rect;
}

rt::Handle<rt::Button> ButtonPart(const char* name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at, const char* sprite,
                                  const char* label = nullptr) {
    rt::RectTransform* rect = SpritePart(name, parent, size, at, sprite);
    // The label is inset by 10 at the sides and 5 above and below: a button of 240 by 68 gets a
    // label of 220 by 58.
    if (label) CreateTemplateLabel("Label", rect, {size.x - 20, size.y - 10}, {0, 0}, 30, rt::Color::White())->SetText(LocalString(label));
    return rt::Handle<rt::Button>(rect->gameObject()->AddComponent<rt::Button>());
}

// Children draw in the order they are created, so the stamp, lock and buttons lie over the
// screenshot. Both buttons sit in the same place, as UpdateContent shows at most one of them.
rt::GameObject* BuildCard(rt::RectTransform& parent) {
    const rt::Color ink{0.95f, 0.95f, 0.95f, 1};
    rt::RectTransform* card = SpritePart("Card", &parent, {380, 620}, {0, 0}, "ui_frame");
    auto* item = card->gameObject()->AddComponent<EpisodeMoveScrollItem>();
    // The house waits behind its picture until the picture has been fetched.
    SpritePart("Waiting", card, {200, 200}, {0, 120}, "lobby_icon_home");
    rt::RectTransform* shot = rt::RectTransform::Create("Screenshot", card);
    shot->SetSizeDelta({340, 270});
    shot->SetAnchoredPosition({0, 120});
    item->imageScreenshot = shot->gameObject()->AddComponent<rt::RawImage>();
    item->imageTitleBg = Part("TitleBg", card, {372, 120}, {0, -80}, {0.2f, 0.3f, 0.5f, 1})->gameObject()->GetComponent<rt::Image>();
    item->textCity = CreateTemplateLabel("TextCity", card, {340, 40}, {0, 275}, 30, {0.25f, 0.18f, 0.12f, 1});
    item->textCode = CreateTemplateLabel("TextCode", card, {340, 36}, {0, -45}, 28, ink);
    item->textTitle = CreateTemplateLabel("TextTitle", card, {360, 48}, {0, -95}, 34, ink);
    item->textContent = CreateTemplateLabel("TextContent", card, {340, 84}, {0, -182}, 28, {0.25f, 0.18f, 0.12f, 1});
    item->imageStamp = SpritePart("Stamp", card, {110, 110}, {120, 200}, "icon_star")->gameObject()->GetComponent<rt::Image>();
    item->goLock = SpritePart("Lock", card, {120, 120}, {0, 120}, "icon_lock")->gameObject();
    item->goComingSoon = Part("ComingSoon", card, {300, 80}, {0, 120}, {0.55f, 0.58f, 0.61f, 1})->gameObject();
    item->buttonMove = ButtonPart("ButtonMove", card, {240, 68}, {0, -268}, "ui_button_green", "EpisodeMove_Move");
    item->buttonInProgress = ButtonPart("ButtonInProgress", card, {240, 68}, {0, -268}, "ui_button_blue", "EpisodeMove_InProgress");
    return card->gameObject();
}

}  // namespace

void RegisterPopupEpisodeMoveTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupEpisodeMove>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupEpisodeMove", parent);
        // Behind everything: a dim that takes every touch and, with the controls on, closes.
        rt::RectTransform* anywhere = rt::RectTransform::Create("Anywhere", root);
        // Anchors at opposite corners with no size delta make the dim cover the whole root.
        anywhere->SetAnchors({0, 0}, {1, 1});
        anywhere->SetSizeDelta({0, 0});
        anywhere->gameObject()->AddComponent<rt::Image>()->color = {0, 0, 0, 0.82f};
        auto* tapOutside = anywhere->gameObject()->AddComponent<AnywhereClosePopup>();
        tapOutside->buttonAnywhere = anywhere->gameObject()->AddComponent<rt::Button>();

        rt::RectTransform* view = rt::RectTransform::Create("ScrollView", root);
        view->SetAnchors({0, 0.5f}, {1, 0.5f});
        view->SetSizeDelta({0, 660});
        auto* carousel = view->gameObject()->AddComponent<rt::Carousel>();
        // Cards are 380 wide, so this step leaves 40 between neighbours at full size.
        carousel->cellSpacing = 420;
        carousel->edgeScale = 0.85f;
        carousel->createCell = BuildCard;

        view->SetLocalScale({kPopupBoardScale, kPopupBoardScale, 1});
        // BrimAwake looks these buttons up by name, as it does "ScrollView" and "Anywhere"; a
        // renamed one would be left unbound.
        ButtonPart("ButtonBack", root, {120, 120}, {-420, 640}, "ui_button_close");
        ButtonPart("ButtonPrev", root, {90, 150}, {-470, 0}, "ui_arrow_left");
        ButtonPart("ButtonNext", root, {90, 150}, {470, 0}, "ui_arrow_right");
        // Added after the children, so that BrimAwake can find them; the dim gets its link to the
        // popup only now that the popup exists.
        auto* popup = root->gameObject()->AddComponent<PopupEpisodeMove>();
        tapOutside->popup = rt::Handle<AbstractPopup>(popup);
        return root->gameObject();
    });
}

}  // namespace Brimlet
