// The dress room's pins of worn clothes: one button per clothes slot, shown for the slots whose
// clothes task the player can change, each handing its task to the character.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "episode/StructureTask.h"
#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"
#include "runtime/Transform.h"
#include "runtime/ui/Button.h"
#include "sound/SoundManager.h"

namespace Brimlet {

struct WorePinInfo {
    std::string taskId;
    E_SlotType eSlotType = E_SlotType::ONE;
    E_VestoraWay eVestoraWay = E_VestoraWay::Hat;
};

class TaskWorePinContainer : public DisplayMonoBehaviour {
public:
    using DelegateClickButton = std::function<void(const WorePinInfo&)>;

    /// Button i stands for the slot Hat + i.
    std::vector<rt::Handle<rt::Button>> arrButton;
    DelegateClickButton delegateClickButton;

    /// Hides every button and binds button i to OnClickButton(i); without buttons set, the
    /// buttons of its children, in order.
    void BrimAwake() override {
        _dicWorePinInfo.clear();
        if (arrButton.empty())
            for (rt::Transform* child : transform()->children())
                if (auto* button = child->gameObject()->GetComponent<rt::Button>()) arrButton.emplace_back(button);
        const rt::Handle<TaskWorePinContainer> self(this);
        for (size_t i = 0; i < arrButton.size(); ++i) {
            if (!arrButton[i]) continue;
            arrButton[i]->gameObject()->SetActive(false);
            arrButton[i]->onClick.Subscribe([self, i] {
                if (self) self->OnClickButton(static_cast<int>(i));
            });
        }
    }
    /// The first task of a slot keeps its pin; a one-option task gets none.
    void AddPin(const std::string& strTaskId, E_SlotType eSlotType, E_VestoraWay eWay) {
        if (eSlotType == E_SlotType::ONE) return;
        const int index = static_cast<int>(eWay) - static_cast<int>(E_VestoraWay::Hat);
        _dicWorePinInfo.try_emplace(index, WorePinInfo{strTaskId, eSlotType, eWay});
    }
    void ShowPin() {
        Show();
        for (const auto& [index, info] : _dicWorePinInfo)
            if (rt::Button* button = ButtonAt(index)) button->gameObject()->SetActive(true);
    }
    void ClearPinList() {
        for (const auto& [index, info] : _dicWorePinInfo)
            if (rt::Button* button = ButtonAt(index)) button->gameObject()->SetActive(false);
        _dicWorePinInfo.clear();
    }
    void OnClickButton(int index) {
        PlayButtonClick();
        const auto it = _dicWorePinInfo.find(index);
        if (it != _dicWorePinInfo.end() && delegateClickButton) delegateClickButton(it->second);
    }
    const std::map<int, WorePinInfo>& pins() const { return _dicWorePinInfo; }

private:
    rt::Button* ButtonAt(int index) const {
        return index >= 0 && static_cast<size_t>(index) < arrButton.size() ? arrButton[static_cast<size_t>(index)].Get() : nullptr;
    }

    std::map<int, WorePinInfo> _dicWorePinInfo;
};

}  // namespace Brimlet
