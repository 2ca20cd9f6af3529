// The root of the puzzle interface: shows and hides its canvas; the interface keeps its state
// while hidden.
#pragma once

#include "foundation/SingletonForGameObject.h"
#include "runtime/Object.h"

namespace rt {
class Canvas;
}

namespace Brimlet {

class UIIngame;

class IngameUIManager : public SingletonForGameObject<IngameUIManager> {
public:
    rt::Handle<UIIngame> uiIngame;
    rt::Handle<rt::Canvas> myCanvas;

    /// Takes the canvas of its own object and the interface below it.
    void BrimAwake() override;
    void Show();
    void Hide();
    bool isShown() const;
};

}  // namespace Brimlet
