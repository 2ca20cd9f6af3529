// The card of a special task: free, won by clearing its special level, and started at once.
#pragma once

#include "episode/TaskDefaultInfo.h"
#include "lobby/AbstractLobbyTaskScrollItem.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"

namespace Brimlet {

class Table_episode_special_propRow;

class LobbyTaskScrollItemSpecial : public LobbyTaskScrollItemBase {
public:
    rt::Handle<TaskDefaultInfo> defaultInfo;
    rt::Handle<rt::Button> buttonGo;
    rt::Handle<rt::Button> buttonGet;
    rt::Handle<rt::GameObject> goBefore;
    rt::Handle<rt::GameObject> goAfter;
    rt::Handle<rt::Image> imageBeforeIcon;
    rt::Handle<rt::Image> imageAfterIcon;
    const Table_episode_special_propRow* row = nullptr;

    void BrimAwake() override;
    void SetData(const Table_episode_special_propRow* pRow);
    void SetActiveDoneCheck(bool b) override;
    void OnClickGo();
    void ExecuteTask();
    bool isCleared() const { return _bCleared; }

private:
    bool _bCleared = false;
};

}  // namespace Brimlet
