// The pins over the done prop tasks of the house, by task id. For now a pin is the world point it
// stands over; the pin buttons, their placement on the canvas and the change they open come with
// the pins themselves.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Math.h"

namespace Brimlet {

class TaskInstalledPinContainer : public DisplayMonoBehaviour {
public:
    /// Adds the task's pin, or moves it when it has one.
    void AddPin(const std::string& strTaskId, rt::Vec3 vecWorldPosition) {
        for (auto& [id, position] : _dicInstalledPin) {
            if (id == strTaskId) {
                position = vecWorldPosition;
                return;
            }
        }
        _dicInstalledPin.emplace_back(strTaskId, vecWorldPosition);
    }
    const std::vector<std::pair<std::string, rt::Vec3>>& installedPins() const { return _dicInstalledPin; }

private:
    std::vector<std::pair<std::string, rt::Vec3>> _dicInstalledPin;
};

}  // namespace Brimlet
