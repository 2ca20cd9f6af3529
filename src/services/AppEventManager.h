// The app's analytics events. For now the first-launch funnel steps go to the log, only while
// the app runs its first launch.
#pragma once

#include <string>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "userdata/UserData.h"

namespace Brimlet {

class AppEventManager {
public:
    static void INITIAL_LAUNCH_FUNNEL_1(const std::string& strStep) { Send("INITIAL_LAUNCH_FUNNEL_1", strStep); }
    static void INITIAL_LAUNCH_FUNNEL_OBJ_1(const std::string& strStep) { Send("INITIAL_LAUNCH_FUNNEL_OBJ_1", strStep); }
    /// A first-launch progress step for the own event service.
    static void InitialBrimAppEvent(int step) { Send("progress", Format("{0}", step)); }

private:
    static void Send(const char* strEvent, const std::string& strStep) {
        if (!UserData::Instance().commonData().isFirstLaunch) return;
        Debug::Log(Format("{0} CATEGORY={1}", strEvent, strStep));
    }
};

}  // namespace Brimlet
