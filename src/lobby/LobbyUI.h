// The lobby's home interface: its elements found by type, refreshed when it comes on screen and
// slid in or out by its animator; and the bases every lobby element is built on.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/GameObject.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "shop/TopGoodsUI.h"

namespace rt {
class Animator;
class Button;
class Text;
class Transform;
}  // namespace rt

namespace Brimlet {

/// Base of every element of the lobby's interface.
class LobbyUIElementBase : public DisplayMonoBehaviour {
public:
    ~LobbyUIElementBase() override = 0;
};
inline LobbyUIElementBase::~LobbyUIElementBase() = default;

/// Base of every lobby button: a press runs OnClickButton, whose base plays the click.
class LobbyUIElementButton : public LobbyUIElementBase {
public:
    /// The button; the one on this object when the scene set none.
    rt::Handle<rt::Button> button;

    void BrimAwake() override;
    virtual void OnClickButton();
};

/// The component T on the object at `path` below `from`'s object; nullptr when absent. Elements
/// find the parts of their template this way.
rt::Transform* FindChild(const rt::Component& from, std::string_view path);
rt::GameObject* ChildObject(const rt::Component& from, std::string_view path);
template <class T>
T* ChildComponent(const rt::Component& from, std::string_view path) {
    rt::GameObject* child = ChildObject(from, path);
    return child ? child->template GetComponent<T>() : nullptr;
}

/// The report of a lobby button with the button's name.
void ReportLobbyButton(const std::string& strButton);

class LobbyUI : public DisplayMonoBehaviour {
public:
    static constexpr const char* kMoveIn = "FX_LobbyUI_MoveIn";
    static constexpr const char* kMoveOut = "FX_LobbyUI_MoveOut";

    /// Every element of the interface.
    std::vector<rt::Handle<LobbyUIElementBase>> arrLobbyUIElement;
    rt::Handle<rt::Animator> anim;

    /// Takes the elements below it and its own animator when the scene set none.
    void BrimAwake() override;

    /// The first element that is a T, found once and kept; nullptr when none is.
    template <class T>
    T* GetUI() {
        const std::string key = typeid(T).name();
        if (auto it = _dicUI.find(key); it != _dicUI.end() && it->second) return dynamic_cast<T*>(it->second.Get());
        for (const rt::Handle<LobbyUIElementBase>& element : arrLobbyUIElement)
            if (T* found = dynamic_cast<T*>(element.Get())) {
                _dicUI[key] = element;
                return found;
            }
        return nullptr;
    }

    /// Refreshes the elements, then slides the interface in.
    void Show() override;
    /// Slides the interface out; the object stays active.
    void Hide() override;
    void HideImmediately();
    E_VisibleState eVisibleState() const { return _eVisibleState; }

private:
    void StartAnimation();
    rt::Routine Animate();

    std::map<std::string, rt::Handle<LobbyUIElementBase>> _dicUI;
    E_VisibleState _eVisibleState = E_VisibleState::NONE;
    E_VisibleState _eReservedVisibleState = E_VisibleState::NONE;
};

}  // namespace Brimlet
