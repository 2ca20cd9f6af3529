// A stand-alone quit button over a level; hidden while an in-level item is aimed.
#pragma once

#include "runtime/Component.h"
#include "runtime/Event.h"
#include "runtime/Object.h"

namespace rt {
class Button;
}

namespace Brimlet {

class UIQuit : public rt::Component {
public:
    void Awake() override;
    void OnDestroy() override { Clear(); }

    void Init();
    void Clear();
    void SetEnable(bool enable);
    void SetEnableItemMode(bool enable);
    void OnQuitButton();

    rt::Handle<rt::Button> buttonQuit;

private:
    rt::EventToken _quit;
    bool _bSubscribed = false;
};

}  // namespace Brimlet
