/*
 * Draws the task bar of the player's highest episode from the episode's prop rows and the saved
 * list of done tasks. SetProgressIcon counts the rows of each group and turns the counts into
 * stretches of the bar, taking lines and icons from pools that grow as needed. Fill then sets the
 * done share, the gift box and the group checks; it reads the group counts and icons that
 * SetProgressIcon left, so the layout has to come first. The builder wires the bar's parts, and
 * the registered templates supply the lines and icons for the pools.
 */
#include "lobby/LobbyTaskProgressBar.h"

#include <algorithm>

#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Toggle.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "tables/Table_episode_prop.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// Searches the saved pairs for the episode's number; an episode with no entry has nothing done.
int DoneCount(int episode) {
    for (const auto& [number, done] : UserData::Instance().taskData().doneTaskList)
        if (number == episode) return static_cast<int>(done.size());
    return 0;
}

// Gives null when the table manager or the table is absent, so callers test the pointer before the
// rows.
const std::vector<const Table_episode_propRow*>* EpisodeRows(int episode) {
    if (!TableManager::HasInstance()) return nullptr;
    Table_episode_prop* table = TableManager::Instance()->Getepisode_prop();
    return table ? &table->GetEpisodeRowList(episode) : nullptr;
}

}  // namespace

// Looks for a part only where none was assigned, and starts unchecked.
void TaskProgressBarGroupIcon::BrimAwake() {
    if (!goIcon)
        if (rt::Transform* t = transform()->Find("Icon")) goIcon = t->gameObject();
    if (!goCheck)
        if (rt::Transform* t = transform()->Find("Check")) goCheck = t->gameObject();
    if (goCheck) goCheck->SetActive(false);
}

// Clears an earlier check as well, since a pooled icon comes back for another episode's group. Of
// the row only the id is kept.
void TaskProgressBarGroupIcon::SetIcon(const Table_episode_propRow& row) {
    _strTaskId = row.id;
    _bChecked = false;
    if (goIcon) goIcon->SetActive(true);
    if (goCheck) goCheck->SetActive(false);
}

void TaskProgressBarGroupIcon::SetCheck() {
    if (_bChecked) return;
    _bChecked = true;
    if (goCheck) goCheck->SetActive(true);
    if (goIcon) goIcon->SetActive(false);
}

// Reads the width from the fill image's rectangle; a bar without an image keeps the width given to
// SetProgressWidth.
void LobbyTaskProgressBar::Awake() {
    if (imageProgress) {
        imageProgress->fillAmount = 0;
        if (auto* rect = dynamic_cast<rt::RectTransform*>(imageProgress->transform())) _nProgressWidth = rect->rect().width;
    }
}

// Reuses the first inactive line before making a new one. The caller has to activate the line
// before asking again, or it could be handed the same one twice.
rt::GameObject* LobbyTaskProgressBar::GetGroupLine() {
    for (const rt::Handle<rt::GameObject>& line : _listGroupLine)
        if (line && !line->activeSelf()) return line.Get();
    rt::GameObject* line = rt::AssetLoader::Current().Instantiate(kGroupLineTemplate, transIconRoot.Get());
    _listGroupLine.emplace_back(line);
    return line;
}

// Pools icons as GetGroupLine pools lines. After all are hidden they are handed out from the front
// of the list, and Fill relies on that order to find a group's icon.
TaskProgressBarGroupIcon* LobbyTaskProgressBar::GetGroupIcon() {
    for (const rt::Handle<TaskProgressBarGroupIcon>& icon : _listGroupIcon)
        if (icon && !icon->IsShowSelf()) return icon.Get();
    rt::GameObject* go = rt::AssetLoader::Current().Instantiate(kGroupIconTemplate, transIconRoot.Get());
    TaskProgressBarGroupIcon* icon = go->GetComponent<TaskProgressBarGroupIcon>();
    if (!icon) icon = go->AddComponent<TaskProgressBarGroupIcon>();
    _listGroupIcon.emplace_back(icon);
    return icon;
}

void LobbyTaskProgressBar::SetProgressIcon() {
    const int episode = UserData::Instance().commonData().highestEpisode;
    if (_nSetEpisode == episode) return;
    // Remembered before the rows are read, so an episode without rows is not tried again until the
    // episode changes.
    _nSetEpisode = episode;
    _dicGroupCount.clear();
    // Hiding returns the former episode's lines and icons to the pools.
    for (const auto& line : _listGroupLine)
        if (line) line->SetActive(false);
    for (const auto& icon : _listGroupIcon)
        if (icon) icon->Hide();
    const std::vector<const Table_episode_propRow*>* rows = EpisodeRows(episode);
    if (!rows || rows->empty()) return;  // an episode without props has no stretches to mark
    for (const Table_episode_propRow* row : *rows) {
        // Groups keep the order in which their rows first appear, and the running sums below
        // follow that order.
        auto it = std::find_if(_dicGroupCount.begin(), _dicGroupCount.end(), [row](const auto& e) { return e.first == row->group; });
        if (it == _dicGroupCount.end()) _dicGroupCount.emplace_back(row->group, 1);
        else ++it->second;
    }
    const auto total = static_cast<float>(rows->size());
    const auto groups = static_cast<int>(_dicGroupCount.size());
    int sum = 0;
    float previous = 0;
    for (const auto& [group, count] : _dicGroupCount) {
        // Worked on a bar 600 wide with groups 1, 2 and 3 of 2, 3 and 5 rows: the stretches end at
        // 120, 300 and 600, so the icons of groups 1 and 2 stand at 60 and 210. Group 3 gets no
        // icon, as the gift box marks the last group.
        sum += count;
        const float end = static_cast<float>(sum) / total * _nProgressWidth;
        if (group <= groups - 2) {
            rt::GameObject* line = GetGroupLine();
            line->SetActive(true);
            line->transform()->SetLocalPosition({end, 0, 0});
        }
        if (group <= groups - 1) {
            TaskProgressBarGroupIcon* icon = GetGroupIcon();
            icon->Show();
            icon->transform()->SetLocalPosition({previous + (end - previous) * 0.5f, 0, 0});
            // The rows came from this table, so the manager and the table are known to exist here.
            if (const Table_episode_propRow* first = TableManager::Instance()->Getepisode_prop()->GetEpisodeRowByGroup(episode, group))
                icon->SetIcon(*first);
        }
        previous = end;
    }
}

void LobbyTaskProgressBar::Fill(bool immediately) {
    const int episode = UserData::Instance().commonData().highestEpisode;
    const std::vector<const Table_episode_propRow*>* rows = EpisodeRows(episode);
    const int total = rows ? static_cast<int>(rows->size()) : 0;
    const int done = DoneCount(episode);
    // An episode without props counts as nothing done.
    const float share = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f;
    if (imageProgress) {
        // Stops a running fill first, or the old tween would go on writing to the same image.
        _fill.Kill();
        if (immediately) {
            imageProgress->fillAmount = share;
        } else {
            // The tween holds a handle and tests it at each step, since the image may be destroyed
            // before it ends. It starts from the fill as it stands, so a call in mid-fill goes on
            // without a jump.
            const rt::Handle<rt::Image> image = imageProgress;
            _fill = rt::Tweens::Float([image] { return image ? image->fillAmount : 0.0f; },
                                      [image](float v) {
                                          if (image) image->fillAmount = v;
                                      },
                                      share, kFillSeconds);
        }
    }
    // Without the test of total, an episode without props would count as complete, with 0 of 0
    // done.
    const bool complete = total > 0 && done == total;
    if (goGiftBox) goGiftBox->SetActive(!complete);
    if (goGiftCheck) goGiftCheck->SetActive(complete);
    const auto groups = static_cast<int>(_dicGroupCount.size());
    int sum = 0;
    // A group counts as complete once the number done reaches the sum of the groups up to it. With
    // groups of 2, 3 and 5 rows and 4 done, group 1 is checked (4 reaches 2) and group 2 is not (4
    // is short of 5).
    for (const auto& [group, count] : _dicGroupCount) {
        if (group >= groups) continue;
        sum += count;
        // Groups count from 1 and icons from 0. A group number of 0 would wrap to a huge index and
        // fail the size test.
        const auto index = static_cast<size_t>(group - 1);
        if (done >= sum && index < _listGroupIcon.size() && _listGroupIcon[index]) _listGroupIcon[index]->SetCheck();
    }
}

void LobbyTaskBottomButtons::Awake() {
    // The subscriptions hold a handle, not the bare pointer, so a toggle that outlives this
    // component calls nothing.
    const rt::Handle<LobbyTaskBottomButtons> self(this);
    for (const auto& [toggle, type] : {std::pair{toggleTodoList, E_Type::TODO_LIST}, std::pair{toggleStorage, E_Type::STORAGE}})
        if (toggle) toggle->onValueChanged.Subscribe([self, type = type](bool on) {
            // Only switching on counts, so switching a toggle off makes no click.
            if (self && on) self->SetType(type);
        });
}

void LobbyTaskBottomButtons::SetType(E_Type) { PlayButtonClick(); }

LobbyTaskProgressBar* BuildLobbyTaskProgressBar(rt::Transform* parent) {
    constexpr float kWidth = 600;
    rt::RectTransform* root = rt::RectTransform::Create("ProgressBar", parent);
    root->SetAnchors({0.5f, 1}, {0.5f, 1});
    root->SetAnchoredPosition({-40, -260});
    root->SetSizeDelta({kWidth, 40});
    root->gameObject()->AddComponent<rt::Image>()->sprite = rt::AssetLoader::Current().LoadSprite("ui_bar");
    rt::RectTransform* fill = rt::RectTransform::Create("Fill", root);
    // Anchored to all four edges with no extra size, the fill takes the full width of the bar.
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    rt::Image* image = fill->gameObject()->AddComponent<rt::Image>();
    image->sprite = rt::AssetLoader::Current().LoadSprite("ui_bar_fill");
    image->type = rt::Image::Type::Filled;
    image->fillMethod = rt::Image::FillMethod::Horizontal;
    // Icons and lines are placed from the bar's left end.
    rt::RectTransform* icons = rt::RectTransform::Create("Icons", root);
    icons->SetAnchors({0, 0.5f}, {0, 0.5f});
    icons->SetSizeDelta({0, 0});
    // The gift box and its check share one spot at the bar's right end, and Fill shows one of the
    // two.
    rt::RectTransform* gift = rt::RectTransform::Create("GiftBox", root);
    gift->SetAnchors({1, 0.5f}, {1, 0.5f});
    gift->SetAnchoredPosition({40, 0});
    gift->SetSizeDelta({80, 80});
    gift->gameObject()->AddComponent<rt::Image>()->sprite = rt::AssetLoader::Current().LoadSprite("icon_star");
    rt::RectTransform* check = rt::RectTransform::Create("GiftCheck", root);
    check->SetAnchors({1, 0.5f}, {1, 0.5f});
    check->SetAnchoredPosition({40, 0});
    check->SetSizeDelta({70, 70});
    check->gameObject()->AddComponent<rt::Image>()->sprite = rt::AssetLoader::Current().LoadSprite("lobby_badge");
    check->gameObject()->SetActive(false);
    LobbyTaskProgressBar* bar = root->gameObject()->AddComponent<LobbyTaskProgressBar>();
    bar->imageProgress = image;
    bar->transIconRoot = icons;
    bar->goGiftBox = gift->gameObject();
    bar->goGiftCheck = check->gameObject();
    // SetProgressIcon scales its positions by this width; left at zero, the icons and lines would
    // all sit at the left end.
    bar->SetProgressWidth(kWidth);
    return bar;
}

// Registers under the same constants that the pools instantiate by.
void RegisterTaskProgressBarTemplates(rt::AssetLoader& loader) {
    loader.RegisterTemplate(LobbyTaskProgressBar::kGroupLineTemplate, [](rt::Transform* parent) -> rt::GameObject* {
        rt::RectTransform* line = rt::RectTransform::Create(LobbyTaskProgressBar::kGroupLineTemplate, parent);
        line->SetSizeDelta({6, 40});
        line->gameObject()->AddComponent<rt::Image>()->color = {0.43f, 0.3f, 0.25f, 1};
        return line->gameObject();
    });
    loader.RegisterTemplate(LobbyTaskProgressBar::kGroupIconTemplate, [](rt::Transform* parent) -> rt::GameObject* {
        rt::RectTransform* root = rt::RectTransform::Create(LobbyTaskProgressBar::kGroupIconTemplate, parent);
        root->SetSizeDelta({70, 70});
        rt::RectTransform* icon = rt::RectTransform::Create("Icon", root);
        icon->SetSizeDelta({60, 60});
        icon->gameObject()->AddComponent<rt::Image>()->sprite = rt::AssetLoader::Current().LoadSprite("icon_star");
        rt::RectTransform* check = rt::RectTransform::Create("Check", root);
        check->SetSizeDelta({60, 60});
        check->gameObject()->AddComponent<rt::Image>()->sprite = rt::AssetLoader::Current().LoadSprite("lobby_badge");
        // Added after the parts, whose names must match those BrimAwake looks for.
        root->gameObject()->AddComponent<TaskProgressBarGroupIcon>();
        return root->gameObject();
    });
}

}  // namespace Brimlet
