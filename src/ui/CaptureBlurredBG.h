// A blurred snapshot of the screen, taken when the player leaves the lobby for a level and shown
// behind the puzzle scene until the lobby starts again.
#pragma once

#include <functional>

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"

namespace rt {
class RawImage;
}

namespace Brimlet {

class CaptureBlurredBG : public rt::Component {
public:
    /// The image that shows the snapshot; drawn only while enabled. Taken from this object when
    /// the template set none.
    rt::Handle<rt::RawImage> BlurredBG;

    /// The placed instance; the first one of the loaded scenes when none is known yet. Without
    /// one, logs an error and gives none.
    static CaptureBlurredBG* Instance();

    /// Becomes the instance and hides the image.
    void Awake() override;
    /// Releases a snapshot still held.
    void OnDestroy() override;

    /// Hides the lobby's objects, captures the screen, and calls `onComplete` once the snapshot
    /// is there.
    void CaptureBG(std::function<void()> onComplete);
    /// Draws the captured snapshot.
    void ShowBluredBG();
    /// Releases the snapshot and stops drawing it.
    void HideBluredBG();
    /// What a capture hides and shows again, registered by the lobby: it puts itself in its
    /// main place and hides with the character, and shows both again.
    struct Targets {
        std::function<void()> hide;
        std::function<void()> restore;
    };
    static inline Targets targets;

    /// Hides the registered targets before a capture.
    void HideTargetObjects();
    /// Shows the registered targets again; the lobby rebuilds itself instead, so nothing calls this.
    void RestoreObjects();

private:
    rt::Routine Capture(std::function<void()> onComplete);
    void ReleaseTexture();

    static inline rt::Handle<CaptureBlurredBG> instance;
    /// Rises with every capture and release, so a snapshot that arrives after a newer request
    /// or a release is dropped.
    int captureSerial_ = 0;
};

}  // namespace Brimlet
