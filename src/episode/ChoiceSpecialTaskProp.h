// The choice of a special prop's place: a button on the house over each place the prop can go,
// with the prop's name and icon. A tap previews the prop at that place.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace rt {
class RectTransform;
}

namespace Brimlet {

class StructureTask;

/// One place button over the house.
class ChoicePropSpecialTaskItem : public rt::Component {
public:
    rt::Handle<rt::Button> buttonMenu;
    int index = 1;  ///< the option it stands for, from 1
    rt::Handle<rt::GameObject> goSelect;

    /// The mark shows on the places not chosen.
    void Select(bool b) {
        if (goSelect) goSelect->SetActive(!b);
    }
    /// Over the centre of its option of `task` in the house, projected onto `canvas`.
    void SetPin(const StructureTask& task, rt::RectTransform& canvas);
};

class ChoiceSpecialTaskProp : public DisplayMonoBehaviour {
public:
    std::vector<rt::Handle<ChoicePropSpecialTaskItem>> arrChoiceItem;
    rt::Handle<rt::Text> textItemName;
    rt::Handle<rt::Image> imageIcon;

    /// Every button runs `onSelect` with its option when tapped.
    void SetSelectListener(std::function<void(int)> onSelect);
    /// For the special task `strTaskId` whose option is `nChoiceIndex` now (-1: none).
    void SetData(const StructureTask& task, const std::string& strTaskId, int nChoiceIndex);
    void SelectMenu(int nChoice);
    /// Special props cost no jewels.
    int GetPriceJewel() const { return 0; }

private:
    std::function<void(int)> _onSelect;
};

/// The place buttons over the whole of `parent`, hidden.
ChoiceSpecialTaskProp* BuildChoiceSpecialTaskProp(rt::Transform* parent, int nButtons);

}  // namespace Brimlet
