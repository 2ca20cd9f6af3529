// The lobby's home interface: its elements found by type. For now the elements are found among
// the interface's children; the animations and the refresh come with the interface itself.
#pragma once

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/GameObject.h"

namespace Brimlet {

/// Base of every element of the lobby's interface.
class LobbyUIElementBase : public DisplayMonoBehaviour {};

/// Base of every lobby button.
class LobbyUIElementButton : public LobbyUIElementBase {
public:
    virtual void OnClickButton() {}
};

class LobbyUI : public DisplayMonoBehaviour {
public:
    /// The element of type T; nullptr when the interface has none.
    template <class T>
    T* GetUI() const {
        return gameObject()->GetComponentInChildren<T>(true);
    }
};

}  // namespace Brimlet
