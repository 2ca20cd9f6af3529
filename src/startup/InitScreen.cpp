#include "startup/InitScreen.h"

#include "startup/BrimSDK.h"

namespace Brimlet {

void InitScreen::StartScreen(std::function<void()> onClickStart) {
    BrimSDK::Instance()->Initialize(std::move(onClickStart));
}

}  // namespace Brimlet
