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
#include "runtime/ui/RectTransform.h"
#include "tables/TableManager.h"

namespace Brimlet {
namespace {

constexpr float kCardHeight = 420;

rt::RectTransform* Rect(const char* name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

rt::Button* MakeButton(const char* name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at) {
    rt::RectTransform* rect = Rect(name, parent, size, at);
    rect->gameObject()->AddComponent<rt::Image>()->color = rt::Color{0.35f, 0.7f, 0.35f, 1};
    return rect->gameObject()->AddComponent<rt::Button>();
}

rt::Text* MakeText(const char* name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at) {
    rt::Text* text = Rect(name, parent, size, at)->gameObject()->AddComponent<rt::Text>();
    text->alignment = rt::TextAlignment::MiddleCenter;
    return text;
}

TaskDefaultInfo* MakeDefaultInfo(rt::Transform* parent) {
    rt::RectTransform* root = Rect("DefaultInfo", parent, {300, 260}, {0, 60});
    TaskDefaultInfo* info = root->gameObject()->AddComponent<TaskDefaultInfo>();
    info->imageIcon = Rect("Icon", root, {200, 200}, {0, 20})->gameObject()->AddComponent<rt::Image>();
    info->textName = MakeText("Name", root, {300, 40}, {0, -110});
    return info;
}

rt::GameObject* MakeCheck(rt::Transform* parent) {
    rt::GameObject* check = Rect("DoneCheck", parent, {120, 120}, {0, 60})->gameObject();
    check->AddComponent<rt::Image>()->color = rt::Color{0.2f, 0.8f, 0.3f, 1};
    check->SetActive(false);
    return check;
}

rt::GameObject* BuildCard(rt::Transform* parent) {
    rt::RectTransform* root = Rect("LobbyTaskScrollItem", parent, {LobbyTaskScrollList::ITEM_WIDTH, kCardHeight}, {});
    LobbyTaskScrollItem* item = root->gameObject()->AddComponent<LobbyTaskScrollItem>();

    rt::RectTransform* normalRoot = Rect("Normal", root, {LobbyTaskScrollList::ITEM_WIDTH, kCardHeight}, {});
    normalRoot->gameObject()->AddComponent<rt::Image>()->color = rt::Color{1, 0.97f, 0.9f, 1};
    LobbyTaskScrollItemNormal* normal = normalRoot->gameObject()->AddComponent<LobbyTaskScrollItemNormal>();
    normal->defaultInfo = MakeDefaultInfo(normalRoot);
    rt::RectTransform* removeRoot = Rect("RemoveIcon", normalRoot, {60, 60}, {120, 170});
    normal->removeIcon = removeRoot->gameObject()->AddComponent<TaskRemoveIcon>();
    normal->removeIcon->goRemoveIcon = Rect("Mark", removeRoot, {60, 60}, {})->gameObject();
    normal->buttonCoin = MakeButton("ButtonCoin", normalRoot, {240, 80}, {0, -160});
    normal->transCoinIcon = Rect("CoinIcon", normal->buttonCoin->transform(), {50, 50}, {-80, 0});
    normal->textCoin = MakeText("TextCoin", normal->buttonCoin->transform(), {160, 60}, {20, 0});
    normal->textCoinNotEnough = MakeText("TextCoinNotEnough", normal->buttonCoin->transform(), {160, 60}, {20, 0});
    normal->textCoinNotEnough->color = rt::Color{0.9f, 0.2f, 0.2f, 1};
    normal->goDoneCheck = MakeCheck(normalRoot);
    normal->BrimAwake();

    rt::RectTransform* specialRoot = Rect("Special", root, {LobbyTaskScrollList::ITEM_WIDTH, kCardHeight}, {});
    specialRoot->gameObject()->AddComponent<rt::Image>()->color = rt::Color{0.92f, 0.9f, 1, 1};
    LobbyTaskScrollItemSpecial* special = specialRoot->gameObject()->AddComponent<LobbyTaskScrollItemSpecial>();
    special->defaultInfo = MakeDefaultInfo(specialRoot);
    special->goBefore = Rect("Before", specialRoot, {300, 100}, {0, -160})->gameObject();
    special->imageBeforeIcon = Rect("BeforeIcon", special->goBefore->transform(), {60, 60}, {-100, 0})->gameObject()->AddComponent<rt::Image>();
    special->buttonGet = MakeButton("ButtonGet", special->goBefore->transform(), {180, 80}, {40, 0});
    special->goAfter = Rect("After", specialRoot, {300, 100}, {0, -160})->gameObject();
    special->imageAfterIcon = Rect("AfterIcon", special->goAfter->transform(), {60, 60}, {-100, 0})->gameObject()->AddComponent<rt::Image>();
    special->buttonGo = MakeButton("ButtonGo", specialRoot, {180, 80}, {40, -160});
    special->goDoneCheck = MakeCheck(specialRoot);
    special->BrimAwake();

    rt::RectTransform* doneRoot = Rect("Done", root, {LobbyTaskScrollList::ITEM_WIDTH, kCardHeight}, {});
    doneRoot->gameObject()->AddComponent<rt::Image>()->color = rt::Color{0.9f, 1, 0.95f, 1};
    LobbyTaskScrollItemDone* done = doneRoot->gameObject()->AddComponent<LobbyTaskScrollItemDone>();
    done->buttonGo = MakeButton("ButtonGo", doneRoot, {240, 80}, {0, -160});
    done->goPrice = Rect("Price", done->buttonGo->transform(), {240, 80}, {})->gameObject();
    done->transCoinIcon = Rect("CoinIcon", done->goPrice->transform(), {50, 50}, {-80, 0});
    done->textPrice = MakeText("TextPrice", done->goPrice->transform(), {160, 60}, {20, 0});
    done->goComingSoon = MakeText("ComingSoon", doneRoot, {300, 60}, {0, 0})->gameObject();
    done->BrimAwake();

    item->normal = normal;
    item->special = special;
    item->done = done;
    return root->gameObject();
}

}  // namespace

rt::Vec3 LobbyTaskScrollItem::PositionOf(float startX, int index) {
    return {static_cast<float>(LobbyTaskScrollList::ITEM_WIDTH + LobbyTaskScrollList::ITEM_SPACE) * static_cast<float>(index) + startX +
                static_cast<float>(LobbyTaskScrollList::ITEM_HALF_WIDTH),
            LobbyTaskScrollList::kItemY, 0};
}

void LobbyTaskScrollItem::SetData(const std::string& strId) {
    strTaskId = strId;
    if (strId == LobbyTaskScrollList::DONE_EPSIDOE) {
        if (done) done->Show();
        if (normal) normal->Hide();
        if (special) special->Hide();
        return;
    }
    TableManager& tables = *TableManager::Instance();
    if (StructureTask::IsSpecialTask(strId)) {
        _scrollItem = rt::Handle<LobbyTaskScrollItemBase>(special.Get());
        if (special) {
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

void LobbyTaskScrollItem::Show() {
    TransformMonoBehaviour::Show();
    cachedTransform()->SetLocalScale(rt::Vec3::One());
}

void LobbyTaskScrollItem::SetScrollPosition(float startX, int index) { cachedTransform()->SetLocalPosition(PositionOf(startX, index)); }

void LobbyTaskScrollItem::MoveToCenter(float startX, int index) {
    rt::Tweens::LocalMoveX(cachedTransform(), PositionOf(startX, index).x, kMoveSeconds).SetDelay(kMoveDelayPerIndex * static_cast<float>(index));
}

void LobbyTaskScrollItem::Disappear(std::function<void()> onComplete) {
    if (_scrollItem) _scrollItem->SetActiveDoneCheck(true);
    StartRoutine(DisappearRoutine(std::move(onComplete)));
}

rt::Routine LobbyTaskScrollItem::DisappearRoutine(std::function<void()> onComplete) {
    co_await rt::WaitForSeconds{kDisappearDelay};
    rt::Tweens::Scale(cachedTransform(), 0.0f, kDisappearSeconds);
    co_await rt::WaitForSeconds{kDisappearSeconds};
    if (onComplete) onComplete();
}

void RegisterLobbyTaskTemplates(rt::AssetLoader& loader) { loader.RegisterTemplate("LobbyTaskScrollItem", BuildCard); }

}  // namespace Brimlet
