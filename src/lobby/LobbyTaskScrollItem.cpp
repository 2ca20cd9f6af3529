/*
 * Builds the task list's card and switches it between its faces. BuildCard lays a normal, a
 * special and a done face of equal size over each other under one root, and SetData picks the face
 * from the task id and hides the other two. The remaining methods move the card: it is placed at
 * or slid to its slot in the row, and shrunk away once its task is done. Shrinking leaves the
 * scale at zero and Show restores it, so a card has to pass through Show before it is used again.
 */
#include "lobby/LobbyTaskScrollItem.h"

#include "episode/StructureTask.h"
#include "episode/TaskDefaultInfo.h"
#include "lobby/LobbyTaskScrollItemDone.h"
#include "lobby/LobbyTaskScrollItemNormal.h"
#include "lobby/LobbyTaskScrollItemSpecial.h"
#include "lobby/LobbyTaskScrollList.h"
#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "tables/TableManager.h"
#include "ui/PopupCommon.h"

namespace Brimlet {
namespace {

// Shared by the root and its three faces, so whichever face shows covers the whole card.
constexpr float kCardHeight = 420;
constexpr rt::Color kInk{0.30f, 0.20f, 0.15f, 1};

rt::RectTransform* Rect(const char* name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// A green button face, sliced to its size.
rt::Button* MakeButton(const char* name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at) {
    rt::RectTransform* rect = Rect(name, parent, size, at);
    rt::Image* face = rect->gameObject()->AddComponent<rt::Image>();
    face->sprite = rt::AssetLoader::Current().LoadSprite("ui_button_green");
    face->type = rt::Image::Type::Sliced;
    return rect->gameObject()->AddComponent<rt::Button>();
}

rt::Image* MakePicture(const char* name, rt::Transform* parent, const char* sprite, rt::Vec2 size, rt::Vec2 at) {
    rt::Image* image = Rect(name, parent, size, at)->gameObject()->AddComponent<rt::Image>();
    image->sprite = rt::AssetLoader::Current().LoadSprite(sprite);
    image->preserveAspect = true;
    // Decoration only: taps go through to whatever lies beneath.
    image->raycastTarget = false;
    return image;
}

// A label in the card's dark ink; taps pass through it to the button below.
rt::Text* MakeText(const char* name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at, int fontSize = 34) {
    rt::Text* text = Rect(name, parent, size, at)->gameObject()->AddComponent<rt::Text>();
    text->alignment = rt::TextAlignment::MiddleCenter;
    text->fontSize = fontSize;
    text->color = kInk;
    text->raycastTarget = false;
    return text;
}

// A white label edged in the ink, readable on a green face.
rt::Text* MakeButtonText(const char* name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at, rt::Color colour = rt::Color::White()) {
    rt::Text* text = MakeText(name, parent, size, at, 32);
    text->color = colour;
    text->outline = 2;
    text->outlineColor = kInk;
    return text;
}

// The coins of a price: the icon the flying coin lands on, and the amount beside it.
rt::Transform* MakeCoinIcon(rt::Transform* parent) {
    return MakePicture("CoinIcon", parent, "icon_coin", {50, 50}, {-70, 0})->transform();
}

// Both task faces use this same block, set a little above the centre to leave the lower part for
// the buttons at -160.
TaskDefaultInfo* MakeDefaultInfo(rt::Transform* parent) {
    rt::RectTransform* root = Rect("DefaultInfo", parent, {300, 260}, {0, 60});
    TaskDefaultInfo* info = root->gameObject()->AddComponent<TaskDefaultInfo>();
    info->imageIcon = MakePicture("Icon", root, "icon_star", {200, 200}, {0, 20});
    info->textName = MakeText("Name", root, {310, 48}, {0, -110}, 34);
    return info;
}

// Shares its position with the DefaultInfo block, so it covers the task's picture. It starts
// hidden; Disappear asks the face to show it.
rt::GameObject* MakeCheck(rt::Transform* parent) {
    rt::GameObject* check = Rect("DoneCheck", parent, {120, 120}, {0, 60})->gameObject();
    check->AddComponent<rt::Image>()->color = rt::Color{0.2f, 0.8f, 0.3f, 1};
    check->SetActive(false);
    return check;
}

// Each face is built in the same order: root, background, component, parts, then BrimAwake. The
// item receives the three faces last, and SetData works through those handles.
rt::GameObject* BuildCard(rt::Transform* parent) {
    rt::RectTransform* root = Rect("LobbyTaskScrollItem", parent, {LobbyTaskScrollList::ITEM_WIDTH, kCardHeight}, {});
    LobbyTaskScrollItem* item = root->gameObject()->AddComponent<LobbyTaskScrollItem>();

    rt::RectTransform* normalRoot = Rect("Normal", root, {LobbyTaskScrollList::ITEM_WIDTH, kCardHeight}, {});
    normalRoot->gameObject()->AddComponent<rt::Image>()->color = rt::Color{1, 0.97f, 0.9f, 1};
    LobbyTaskScrollItemNormal* normal = normalRoot->gameObject()->AddComponent<LobbyTaskScrollItemNormal>();
    normal->defaultInfo = MakeDefaultInfo(normalRoot);
    rt::RectTransform* removeRoot = Rect("RemoveIcon", normalRoot, {60, 60}, {120, 170});
    normal->removeIcon = removeRoot->gameObject()->AddComponent<TaskRemoveIcon>();
    // The mark is a child of the object with the component, so it can be switched off while that
    // object stays active.
    normal->removeIcon->goRemoveIcon = MakePicture("Mark", removeRoot, "ui_button_close", {60, 60}, {})->gameObject();
    normal->buttonCoin = MakeButton("ButtonCoin", normalRoot, {240, 80}, {0, -160});
    normal->transCoinIcon = MakeCoinIcon(normal->buttonCoin->transform());
    normal->textCoin = MakeButtonText("TextCoin", normal->buttonCoin->transform(), {140, 60}, {30, 0});
    // Short of coins: the same price in a light red.
    normal->textCoinNotEnough = MakeButtonText("TextCoinNotEnough", normal->buttonCoin->transform(), {140, 60}, {30, 0}, {1, 0.6f, 0.55f, 1});
    normal->goDoneCheck = MakeCheck(normalRoot);
    // Called by hand once the parts are assigned; a part added to this face belongs above the
    // call.
    normal->BrimAwake();

    rt::RectTransform* specialRoot = Rect("Special", root, {LobbyTaskScrollList::ITEM_WIDTH, kCardHeight}, {});
    specialRoot->gameObject()->AddComponent<rt::Image>()->color = rt::Color{0.92f, 0.9f, 1, 1};
    LobbyTaskScrollItemSpecial* special = specialRoot->gameObject()->AddComponent<LobbyTaskScrollItemSpecial>();
    special->defaultInfo = MakeDefaultInfo(specialRoot);
    // Before and After are containers at one spot, so what belongs to a state can be shown or
    // hidden as a unit.
    special->goBefore = Rect("Before", specialRoot, {300, 100}, {0, -160})->gameObject();
    special->imageBeforeIcon = MakePicture("BeforeIcon", special->goBefore->transform(), "icon_lock", {60, 60}, {-100, 0});
    special->buttonGet = MakeButton("ButtonGet", special->goBefore->transform(), {180, 80}, {40, 0});
    MakeButtonText("Label", special->buttonGet->transform(), {170, 60}, {})->SetText(LocalString(std::string(Table_stringtableRow::POPUP_LIFESHOP_PLAY)));
    special->goAfter = Rect("After", specialRoot, {300, 100}, {0, -160})->gameObject();
    special->imageAfterIcon = MakePicture("AfterIcon", special->goAfter->transform(), "icon_star", {60, 60}, {-100, 0});
    // Set on the face and not inside After, so switching After does not affect it. At (40, -160)
    // it falls on the place of ButtonGet, which is (40, 0) within Before at (0, -160).
    special->buttonGo = MakeButton("ButtonGo", specialRoot, {180, 80}, {40, -160});
    MakeButtonText("Label", special->buttonGo->transform(), {170, 60}, {})->SetText(LocalString("Tablet_Go"));
    special->goDoneCheck = MakeCheck(specialRoot);
    special->BrimAwake();

    rt::RectTransform* doneRoot = Rect("Done", root, {LobbyTaskScrollList::ITEM_WIDTH, kCardHeight}, {});
    doneRoot->gameObject()->AddComponent<rt::Image>()->color = rt::Color{0.9f, 1, 0.95f, 1};
    LobbyTaskScrollItemDone* done = doneRoot->gameObject()->AddComponent<LobbyTaskScrollItemDone>();
    done->buttonGo = MakeButton("ButtonGo", doneRoot, {240, 80}, {0, -160});
    // The coin and the amount sit in their own object inside the button, so the price can be
    // hidden while the button stays.
    done->goPrice = Rect("Price", done->buttonGo->transform(), {240, 80}, {})->gameObject();
    done->transCoinIcon = MakeCoinIcon(done->goPrice->transform());
    done->textPrice = MakeButtonText("TextPrice", done->goPrice->transform(), {140, 60}, {30, 0});
    done->goComingSoon = MakeText("ComingSoon", doneRoot, {300, 60}, {0, 0})->gameObject();
    done->BrimAwake();

    item->normal = normal;
    item->special = special;
    item->done = done;
    return root->gameObject();
}

}  // namespace

// Gives the card's centre: one card width plus one gap for each index, then half a width to get
// from the left edge to the middle. With a width of 300, a gap of 20 and a start of 0, for
// example, index 2 would lie at 320 * 2 + 150 = 790.
rt::Vec3 LobbyTaskScrollItem::PositionOf(float startX, int index) {
    return {static_cast<float>(LobbyTaskScrollList::ITEM_WIDTH + LobbyTaskScrollList::ITEM_SPACE) * static_cast<float>(index) + startX +
                static_cast<float>(LobbyTaskScrollList::ITEM_HALF_WIDTH),
            LobbyTaskScrollList::kItemY, 0};
}

void LobbyTaskScrollItem::SetData(const std::string& strId) {
    strTaskId = strId;
    // The done marker stands for no task, so it is handled before any table is read.
    if (strId == LobbyTaskScrollList::DONE_EPSIDOE) {
        if (done) done->Show();
        if (normal) normal->Hide();
        if (special) special->Hide();
        return;
    }
    // The table manager must exist before a task's card is filled; only the done card does without
    // it.
    TableManager& tables = *TableManager::Instance();
    if (StructureTask::IsSpecialTask(strId)) {
        // Kept as the base type, so Disappear can mark the task done without knowing which face
        // shows.
        _scrollItem = rt::Handle<LobbyTaskScrollItemBase>(special.Get());
        if (special) {
            // Filled before it is shown, so a reused card does not appear with the former task's
            // content.
            special->SetData(tables.Getepisode_special_propRow(strId));
            special->Show();
        }
        if (normal) normal->Hide();
    } else {
        _scrollItem = rt::Handle<LobbyTaskScrollItemBase>(normal.Get());
        if (normal) {
            normal->SetData(tables.Getepisode_propRow(strId));
            normal->Show();
        }
        if (special) special->Hide();
    }
    if (done) done->Hide();
}

// Undoes the zero scale left by Disappear; without this a reused card would be active but
// invisible.
void LobbyTaskScrollItem::Show() {
    TransformMonoBehaviour::Show();
    cachedTransform()->SetLocalScale(rt::Vec3::One());
}

// Jumps to the slot at once, where MoveToCenter slides there.
void LobbyTaskScrollItem::SetScrollPosition(float startX, int index) { cachedTransform()->SetLocalPosition(PositionOf(startX, index)); }

// Slides along x only, to the slot SetScrollPosition would give. The delay grows with the index:
// card 0 starts at once and card 3 after three delays, so the cards set off one after another.
void LobbyTaskScrollItem::MoveToCenter(float startX, int index) {
    rt::Tweens::LocalMoveX(cachedTransform(), PositionOf(startX, index).x, kMoveSeconds).SetDelay(kMoveDelayPerIndex * static_cast<float>(index));
}

void LobbyTaskScrollItem::Disappear(std::function<void()> onComplete) {
    // The check goes up before the routine starts, so it can be seen during the first wait.
    if (_scrollItem) _scrollItem->SetActiveDoneCheck(true);
    StartRoutine(DisappearRoutine(std::move(onComplete)));
}

// Takes the callback by value, so the coroutine owns it across the waits; a reference could dangle
// by the time it is called.
rt::Routine LobbyTaskScrollItem::DisappearRoutine(std::function<void()> onComplete) {
    co_await rt::WaitForSeconds{kDisappearDelay};
    rt::Tweens::Scale(cachedTransform(), 0.0f, kDisappearSeconds);
    // Starting the tween does not hold up the routine, so this wait matches its length and the
    // callback runs once the card has shrunk. The card is not hidden here, only left at scale
    // zero; what follows is up to the callback.
    co_await rt::WaitForSeconds{kDisappearSeconds};
    if (onComplete) onComplete();
}

void RegisterLobbyTaskTemplates(rt::AssetLoader& loader) { loader.RegisterTemplate("LobbyTaskScrollItem", BuildCard); }

}  // namespace Brimlet
