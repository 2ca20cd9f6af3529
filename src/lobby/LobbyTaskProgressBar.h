// The task list's bar of the episode in progress: the done share as a fill, an icon in the
// middle of each group's stretch with a check once the group is complete, a line at the end of
// each group, and a gift box for the last group that turns into a check at the episode's end.
// Below it, two toggles that only click.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/tween/Tween.h"

namespace rt {
class AssetLoader;
class GameObject;
class Image;
class Toggle;
class Transform;
}  // namespace rt

namespace Brimlet {

class Table_episode_propRow;

/// A group's icon on the bar: the group's first task's slot, and a check once it is complete.
class TaskProgressBarGroupIcon : public DisplayMonoBehaviour {
public:
    static constexpr const char* kComplete = "FX_TaskIcon_Complete";

    rt::Handle<rt::GameObject> goIcon;
    rt::Handle<rt::GameObject> goCheck;

    /// The parts "Icon" and "Check" of its template.
    void BrimAwake() override;
    void SetIcon(const Table_episode_propRow& row);
    /// The first call shows the check instead of the icon; later calls change nothing.
    void SetCheck();
    bool isChecked() const { return _bChecked; }
    const std::string& taskId() const { return _strTaskId; }

private:
    bool _bChecked = false;
    std::string _strTaskId;
};

class LobbyTaskProgressBar : public rt::Component {
public:
    static constexpr const char* kGroupLineTemplate = "TaskProgressGroupLine";
    static constexpr const char* kGroupIconTemplate = "TaskProgressGroupIcon";
    static constexpr float kFillSeconds = 0.2f;

    rt::Handle<rt::Image> imageProgress;
    rt::Handle<rt::Transform> transIconRoot;
    rt::Handle<rt::GameObject> goGiftBox;
    rt::Handle<rt::GameObject> goGiftCheck;

    /// The fill starts empty; its width is read here.
    void Awake() override;
    /// Lays the lines and icons out for the player's highest episode, once per episode.
    void SetProgressIcon();
    /// The fill and the checks from the highest episode's done tasks.
    void Fill(bool immediately);
    rt::GameObject* GetGroupLine();
    TaskProgressBarGroupIcon* GetGroupIcon();

    const std::vector<rt::Handle<rt::GameObject>>& groupLines() const { return _listGroupLine; }
    const std::vector<rt::Handle<TaskProgressBarGroupIcon>>& groupIcons() const { return _listGroupIcon; }
    void SetProgressWidth(float width) { _nProgressWidth = width; }

private:
    std::vector<std::pair<int, int>> _dicGroupCount;
    std::vector<rt::Handle<rt::GameObject>> _listGroupLine;
    std::vector<rt::Handle<TaskProgressBarGroupIcon>> _listGroupIcon;
    float _nProgressWidth = 0;
    int _nSetEpisode = -1;
    rt::TweenHandle _fill;
};

class LobbyTaskBottomButtons : public rt::Component {
public:
    enum class E_Type { TODO_LIST = 0, STORAGE = 1 };

    rt::Handle<rt::Toggle> toggleTodoList;
    rt::Handle<rt::Toggle> toggleStorage;

    void Awake() override;
    void SetType(E_Type type);
};

/// The bar across the top of the task list under `parent`, with its gift box.
LobbyTaskProgressBar* BuildLobbyTaskProgressBar(rt::Transform* parent);

/// The templates of the bar's line and group icon.
void RegisterTaskProgressBarTemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
