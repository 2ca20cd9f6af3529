// The frozen screen that the character's completion effect reveals over the scene change.
#pragma once

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"

namespace rt {
class Animator;
class RawImage;
}  // namespace rt

namespace Brimlet {

class LobbyCapturer : public DisplayMonoBehaviour {
public:
    static constexpr const char* kRevealState = "FX_LobbyCapturer";

    /// Holds the frozen screen; drawn only while enabled.
    rt::Handle<rt::RawImage> capturedBG;
    rt::Handle<rt::Animator> animator;

    void OnDestroy() override;
    /// Freezes the current screen image.
    void Capture();
    /// Plays the reveal, then lets the frozen image go.
    rt::Routine ChangeScene();

private:
    rt::Routine CaptureRoutine();
    void Release();
    int _nSerial = 0;
};

}  // namespace Brimlet
