/*
 * Makes, places and answers the pins over tasks. AddPin stores the task's world point, builds the
 * pin from the template or from plain parts, then positions and fills it; for a task that already
 * has a pin it only moves that pin. SetPosition projects the world point onto the canvas and
 * clamps it. Because the world points are kept, Update can send them all through PlacePins again
 * when the window size differs from the last one seen. A click closes the lobby's current view and
 * hands the task id to the episode.
 */
#include "episode/TaskInstalledPinContainer.h"

#include "assets/EpisodeResources.h"
#include "episode/StructureEpisode.h"
#include "episode/StructureTask.h"
#include "lobby/Lobby.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Screen.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

void TaskInstalledPin::Awake() {
    if (!rectTrans) rectTrans = dynamic_cast<rt::RectTransform*>(transform());
    const rt::Handle<TaskInstalledPin> self(this);
    // The handle lets a click that arrives after the pin is gone do nothing. Nothing is bound
    // unless buttonChange is already set.
    if (buttonChange) buttonChange->onClick.Subscribe([self] {
        if (self) self->OnClickChange();
    });
}

void TaskInstalledPin::SetData(const std::string& strTaskId) {
    _strTaskId = strTaskId;
    const bool special = StructureTask::IsSpecialTask(strTaskId);
    TableManager& tables = *TableManager::Instance();
    // Special and ordinary tasks have separate tables. A task without a row in its table keeps
    // icon number 0, which is still looked up below.
    int slotIcon = 0;
    if (special) {
        if (const Table_episode_special_propRow* row = tables.Getepisode_special_propRow(strTaskId)) slotIcon = row->slotIcon;
    } else if (const Table_episode_propRow* row = tables.Getepisode_propRow(strTaskId)) {
        slotIcon = row->slotIcon;
    }
    if (goSpecialTask) goSpecialTask->SetActive(special);
    if (goTask) goTask->SetActive(!special);
    // The image keeps its present sprite when the resources are not up or have none for this
    // number.
    if (imageIcon && EpisodeResources::HasInstance())
        if (rt::SpriteRef sprite = EpisodeResources::Instance()->GetTaskMiniIconSprite(slotIcon)) imageIcon->sprite = sprite;
}

void TaskInstalledPin::OnClickChange() {
    PlayButtonClick();
    if (!Lobby::HasInstance()) return;
    Lobby::Instance()->SetUIView(Lobby::E_View::NONE);
    if (StructureEpisode* episode = Lobby::Instance()->currentEpisode()) episode->ChangeTask(_strTaskId);
}

TaskInstalledPin* TaskInstalledPinContainer::GetPin(const std::string& strTaskId) const {
    // A listed pin whose object is gone also comes back as null, so callers test the result.
    for (const auto& [id, pin] : _dicInstalledPin)
        if (id == strTaskId) return pin.Get();
    return nullptr;
}

void TaskInstalledPinContainer::AddPin(const std::string& strTaskId, rt::Vec3 vecWorldPosition) {
    bool known = false;
    // The stored point is renewed before the early returns below, so a later PlacePins uses the
    // newest position.
    for (auto& [id, point] : _dicPinPoint) {
        if (id != strTaskId) continue;
        point = vecWorldPosition;
        known = true;
    }
    if (TaskInstalledPin* pin = GetPin(strTaskId)) {
        SetPosition(*pin, vecWorldPosition);
        return;
    }
    // This test follows the lookup, so a pin that exists is moved whatever its slot type. A task
    // turned away here leaves no stored point unless it already had one.
    if (UserData::Instance().GetSlotType(strTaskId) <= static_cast<int>(E_SlotType::ONE)) return;
    const std::string name = EpisodeResources::HasInstance() ? EpisodeResources::Instance()->prefabPin : std::string();
    rt::GameObject* go = !name.empty() && rt::AssetLoader::Current().HasTemplate(name) ? rt::AssetLoader::Current().Instantiate(name, transform())
                                                                                        : nullptr;
    TaskInstalledPin* pin = go ? go->GetComponent<TaskInstalledPin>() : nullptr;
    if (!pin) {
        // An instance without the pin component is of no use here and is removed before the plain
        // pin is built.
        if (go) rt::Destroy(go);
        // Without the pin template a plain round pin stands in, so that the change stays reachable.
        rt::AssetLoader& assets = rt::AssetLoader::Current();
        rt::RectTransform* rect = rt::RectTransform::Create("TaskInstalledPin", transform());
        rect->SetSizeDelta({140, 140});
        rect->gameObject()->AddComponent<rt::Image>()->sprite = assets.LoadSprite("lobby_button_round");
        rt::Button* button = rect->gameObject()->AddComponent<rt::Button>();
        rt::RectTransform* icon = rt::RectTransform::Create("Icon", rect);
        icon->SetSizeDelta({96, 96});
        rt::Image* image = icon->gameObject()->AddComponent<rt::Image>();
        image->sprite = assets.LoadSprite("lobby_icon_interior");
        image->preserveAspect = true;
        // The icon takes no pointer hits, so they land on the round image that carries the button.
        image->raycastTarget = false;
        pin = rect->gameObject()->AddComponent<TaskInstalledPin>();
        pin->buttonChange = button;
        pin->imageIcon = image;
        pin->rectTrans = rect;
        // Awake binds the click only if buttonChange is set, and that field is filled after
        // AddComponent, so Awake has to run after these assignments.
        pin->Awake();
    }
    pin->transform()->SetLocalScale(rt::Vec3::One());
    SetPosition(*pin, vecWorldPosition);
    pin->SetData(strTaskId);
    _dicInstalledPin.emplace_back(strTaskId, pin);
    if (!known) _dicPinPoint.emplace_back(strTaskId, vecWorldPosition);
    _listInstalledPinId.push_back(strTaskId);
}

void TaskInstalledPinContainer::SetPosition(TaskInstalledPin& pin, rt::Vec3 vecWorldPosition) {
    rt::RectTransform* canvas = rectCanvas ? rectCanvas.Get() : dynamic_cast<rt::RectTransform*>(transform());
    StructureEpisode* episode = structureEpisode ? structureEpisode.Get() : nullptr;
    // Without a canvas, rectangle, episode or camera the pin stays where it is. AddPin still
    // stores its point for a later PlacePins.
    if (!canvas || !pin.rectTrans || !episode || !episode->episodeCamera) return;
    const rt::Vec2 at = StructureEpisode::WorldToScreenLocalPosition(*pin.rectTrans, *canvas, *episode->episodeCamera, vecWorldPosition);
    const rt::Rect area = canvas->rect();
    const rt::Vec2 size{pin.rectTrans->rect().width, pin.rectTrans->rect().height};
    float x = at.x, y = at.y;
    // Half the pin's size keeps a centred pin whole inside the edge. With a canvas from -540 to
    // 540, a pin 140 wide and RIGHT_UI_WIDTH 160, x stays between -540 + 70 = -470 and 540 - 70 -
    // 160 = 310.
    if (x < area.x + size.x / 2) x = area.x + size.x / 2;
    else if (x > area.xMax() - size.x / 2 - RIGHT_UI_WIDTH) x = area.xMax() - size.x / 2 - RIGHT_UI_WIDTH;
    // The lower limit goes first, and the top is tested only when it did not apply. The goods
    // bar's height is converted into canvas space; with the bar at 800 and a pin 140 high, y stops
    // at 660.
    if (y < area.y + size.y / 2 + BOTTOM_UI_HEIGHT) y = area.y + size.y / 2 + BOTTOM_UI_HEIGHT;
    else if (const float bar = canvas->InverseTransformPoint({0, TopGoodsUI::positionY(), 0}).y; y > bar - size.y) y = bar - size.y;
    pin.rectTrans->SetLocalPosition({x, y, 0});
}

void TaskInstalledPinContainer::Update() {
    // Both sizes start at 0, so the first update with a real window places the pins too.
    if (rt::Screen::width() == _nScreenWidth && rt::Screen::height() == _nScreenHeight) return;
    _nScreenWidth = rt::Screen::width();
    _nScreenHeight = rt::Screen::height();
    PlacePins();
}

void TaskInstalledPinContainer::PlacePins() {
    for (const auto& [id, point] : _dicPinPoint)
        if (TaskInstalledPin* pin = GetPin(id)) SetPosition(*pin, point);
}

}  // namespace Brimlet
