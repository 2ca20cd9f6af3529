// The announcement of the tasks a first completion unlocks: it opens them in the player's task
// records, then slides a card in for each, normal tasks first, 1.6 seconds apiece.
#pragma once

#include <string>
#include <vector>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"

namespace rt {
class Animator;
class Image;
}  // namespace rt

namespace Brimlet {

class TaskDefaultInfo;
class TaskRemoveIcon;
class Table_episode_propRow;
class Table_episode_special_propRow;

/// The card face of a normal task: its name and slot icon, and the mark of a removal.
class NewTaskAlarmNormal : public DisplayMonoBehaviour {
public:
    rt::Handle<TaskDefaultInfo> defaultInfo;
    rt::Handle<TaskRemoveIcon> removeIcon;
    void SetData(const Table_episode_propRow& row);
};

/// The card face of a special task: its name and slot icon, and its small icon.
class NewTaskAlarmSpecial : public DisplayMonoBehaviour {
public:
    rt::Handle<TaskDefaultInfo> defaultInfo;
    rt::Handle<rt::Image> imageIcon;
    void SetData(const Table_episode_special_propRow& row);
};

class NewTaskAlarmDone : public DisplayMonoBehaviour {};

class NewTaskAlarm : public DisplayMonoBehaviour {
public:
    static constexpr const char* kNewTask = "NewTask";
    static constexpr float kCardSeconds = 1.6f;

    rt::Handle<NewTaskAlarmNormal> normal;
    rt::Handle<NewTaskAlarmSpecial> special;
    rt::Handle<NewTaskAlarmDone> done;
    rt::Handle<rt::Animator> aniAlarm;

    /// The faces and the card's animator below it when the scene set none.
    void BrimAwake() override;
    /// Opens the tasks the ongoing task unlocks and announces them.
    void CheckNewTask();
    /// Stops the announcement at once.
    void ClearTask();
    void PlayNewAni();
    void HideAlarmAni();

    bool existNewTask() const { return _bExistNewTask; }
    const std::vector<std::string>& waiting() const { return _listNewTask; }

private:
    static rt::Routine NextCard(rt::Handle<NewTaskAlarm> self);

    std::vector<std::string> _listNewTask;
    bool _bExistNewTask = false;
};

}  // namespace Brimlet
