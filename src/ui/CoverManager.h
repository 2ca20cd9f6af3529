// The input cover: a full-screen blocker of touches held by requester kinds at once. It is up
// while any kind holds it; a waiting icon may be drawn on it.
#pragma once

#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"

namespace rt {
class AssetLoader;
class GameObject;
}  // namespace rt

namespace Brimlet {

class CoverManager : public SingletonForGameObject<CoverManager> {
public:
    /// Who holds the cover.
    enum class E_Type {
        POPUP_ANIMATION = 0,
        TASK_COIN_FLY = 4,
        NETWORK = 5,
        DONE_TASK = 6,
        MOVE_NEXT_EPISODE_POPUP = 7,
        RECEIVE_REWARD_IN_POPUP_REWARD = 8,
        MOVE_EPISODE_BUTTON = 9,
        TUTORIAL = 10,
        LOBBY_UI_DISPLAY = 11,
        MOVE_TO_PLAYING_EPISODE = 12,
    };

    /// The full-screen object that swallows touches, and the waiting icon; either may be absent.
    rt::Handle<rt::GameObject> goBlackBg;
    rt::Handle<rt::GameObject> goIcon;

    /// Creation step: the cover and its icon start hidden.
    void BrimAwake() override;

    /// Adds the kind and raises the cover now, with the icon when `bImageOn`.
    void ShowImmediately(E_Type eType, bool bImageOn);
    /// Adds the kind and raises the cover now; after the delay, the icon when `bImageOn` and the
    /// kind still holds the cover.
    void ShowDelay(E_Type eType, bool bImageOn, float nDelaySeconds);
    /// Releases the kind; the cover goes when no kind is left. An absent kind changes nothing.
    void Hide(E_Type eType);
    /// Releases every kind.
    void HideAll();
    /// The cover exists and is up.
    static bool IsShowInHierarchy();
    /// Switches the icon on when `bShow`; never off.
    void SetShowImage(bool bShow);

    const std::vector<E_Type>& listCallee() const { return _listCallee; }

private:
    void Add(E_Type eType);
    void Lower();
    rt::Routine IconAfter(E_Type eType, bool bImageOn, float seconds);

    std::vector<E_Type> _listCallee;
};

/// The cover's template "CoverManager": a full-screen black layer that takes every touch, with
/// an icon in its middle.
void RegisterCoverTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
