// One card of the task list: a normal task, a special task or the finished episode, placed by
// its index in the strip.
#pragma once

#include <functional>
#include <string>

#include "foundation/TransformMonoBehaviour.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"

namespace rt {
class AssetLoader;
}

namespace Brimlet {

class LobbyTaskScrollItemBase;
class LobbyTaskScrollItemDone;
class LobbyTaskScrollItemNormal;
class LobbyTaskScrollItemSpecial;

class LobbyTaskScrollItem : public TransformMonoBehaviour {
public:
    static constexpr float kMoveSeconds = 0.1f;
    static constexpr float kMoveDelayPerIndex = 0.07f;
    static constexpr float kDisappearDelay = 0.5f;
    static constexpr float kDisappearSeconds = 0.5f;

    rt::Handle<LobbyTaskScrollItemNormal> normal;
    rt::Handle<LobbyTaskScrollItemSpecial> special;
    rt::Handle<LobbyTaskScrollItemDone> done;

    const std::string& id() const { return strTaskId; }
    void SetData(const std::string& strId);
    /// Active at scale 1.
    void Show() override;
    void SetScrollPosition(float startX, int index);
    void MoveToCenter(float startX, int index);
    /// The done check, then the card shrinks away and `onComplete` runs.
    void Disappear(std::function<void()> onComplete);

    /// The card's local place for index `index` of a strip starting at `startX`.
    static rt::Vec3 PositionOf(float startX, int index);

private:
    rt::Routine DisappearRoutine(std::function<void()> onComplete);

    std::string strTaskId;
    rt::Handle<LobbyTaskScrollItemBase> _scrollItem;
};

/// The card template "LobbyTaskScrollItem" with its three faces.
void RegisterLobbyTaskTemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
