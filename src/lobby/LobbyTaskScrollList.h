// The strip of task cards: the task just completed, the open normal tasks, the finished
// episode and the open special tasks of the shown episode, centred when they fit and scrolling
// when they do not.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/Template.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace rt {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace rt

namespace Brimlet {

class LobbyTaskScrollItem;

class LobbyTaskScrollList : public rt::Component {
public:
    static constexpr int ITEM_WIDTH = 338;
    static constexpr int ITEM_HALF_WIDTH = 169;
    static constexpr int ITEM_SPACE = 30;
    static constexpr float kItemY = -250;
    static constexpr std::string_view DONE_EPSIDOE = "done_episode";

    rt::Handle<rt::ScrollRect> scrollRect;
    rt::Handle<rt::RectTransform> rectTransScroll;
    rt::Handle<rt::Transform> transScrollItemParent;

    /// Builds the cards again; the card of a task just completed stands first and goes away.
    void RefreshTask();
    const std::vector<rt::Handle<LobbyTaskScrollItem>>& scrollItemList() const { return _listScrollItem; }
    /// The cards' start x; moves the content back and widens it when the cards do not fit.
    float ScrollSetToCenterAndGetStartX();
    /// The number of cards the list shows.
    static int CountItems();

private:
    void CreateScrollItem(float startX);
    void AddItem(const std::string& strId, float startX);
    void OnCardGone(rt::Handle<LobbyTaskScrollItem> card);

    bool _bCreated = false;
    Template _template;
    std::vector<rt::Handle<LobbyTaskScrollItem>> _listScrollItem;
    float _fContentBaseWidth = -1;
};

}  // namespace Brimlet
