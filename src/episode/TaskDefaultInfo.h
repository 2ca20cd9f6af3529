// A task's name and slot icon as the task list shows them, and the mark of a removal.
#pragma once

#include <string>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace Brimlet {

class TaskDefaultInfo : public rt::Component {
public:
    rt::Handle<rt::Text> textName;
    rt::Handle<rt::Image> imageIcon;

    void SetData(const std::string& strName, const rt::SpriteRef& sprite) {
        if (textName) textName->SetText(strName);
        if (imageIcon && sprite) imageIcon->sprite = sprite;
    }
};

class TaskRemoveIcon : public DisplayMonoBehaviour {
public:
    rt::Handle<rt::GameObject> goRemoveIcon;

    /// The mark shows for a removal only.
    void SetData(int nVestoraWay) {
        if (goRemoveIcon) goRemoveIcon->SetActive(nVestoraWay == 0);
    }
};

}  // namespace Brimlet
