// Base of the two scene roots, the lobby and the puzzle scene: a scene-wide singleton that the
// transitions show, hide, end and start.
#pragma once

#include "foundation/SingletonForGameObject.h"
#include "runtime/GameObject.h"
#include "ui/ISceneTransition.h"

namespace Brimlet {

template <class T>
class SceneBase : public SingletonForGameObject<T>, public ISceneTransition {
public:
    void BrimAwake() override {}
    /// Activates the root when it is not active.
    virtual void Show() {
        if (!this->gameObject()->activeSelf()) this->gameObject()->SetActive(true);
    }
    /// Deactivates the root when it is active.
    virtual void Hide() {
        if (this->gameObject()->activeSelf()) this->gameObject()->SetActive(false);
    }
    bool IsShow() const { return this->gameObject()->activeInHierarchy(); }
};

}  // namespace Brimlet
