// The pins over the done prop tasks of the house: one per task with options, placed on the pin
// canvas over the task and kept clear of the lobby's buttons; a pin re-opens its task's choice.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/GameObject.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"

namespace rt {
class RectTransform;
}

namespace Brimlet {

class StructureEpisode;

class TaskInstalledPin : public rt::Component {
public:
    rt::Handle<rt::Button> buttonChange;
    rt::Handle<rt::Image> imageIcon;
    rt::Handle<rt::RectTransform> rectTrans;
    rt::Handle<rt::GameObject> goTask;
    rt::Handle<rt::GameObject> goSpecialTask;

    void Awake() override;
    void SetData(const std::string& strTaskId);
    void OnClickChange();
    const std::string& taskId() const { return _strTaskId; }

private:
    std::string _strTaskId;
};

class TaskInstalledPinContainer : public DisplayMonoBehaviour {
public:
    rt::Handle<StructureEpisode> structureEpisode;
    /// The canvas the pins stand on; the container's own rectangle when none is set.
    rt::Handle<rt::RectTransform> rectCanvas;
    float BOTTOM_UI_HEIGHT = 140;
    float RIGHT_UI_WIDTH = 160;

    /// Adds the task's pin, or moves it when it has one; a one-option task gets none.
    void AddPin(const std::string& strTaskId, rt::Vec3 vecWorldPosition);
    /// Places the pin over the point, kept inside the canvas and off the lobby's buttons.
    void SetPosition(TaskInstalledPin& pin, rt::Vec3 vecWorldPosition);
    /// Places every pin again, as after a change of the window's size.
    void PlacePins();
    /// A window that changed size places the pins again.
    void Update() override;

    TaskInstalledPin* GetPin(const std::string& strTaskId) const;
    const std::vector<std::string>& installedPinIds() const { return _listInstalledPinId; }

private:
    std::vector<std::pair<std::string, rt::Handle<TaskInstalledPin>>> _dicInstalledPin;
    std::vector<std::pair<std::string, rt::Vec3>> _dicPinPoint;
    std::vector<std::string> _listInstalledPinId;
    int _nScreenWidth = 0;
    int _nScreenHeight = 0;
};

}  // namespace Brimlet
