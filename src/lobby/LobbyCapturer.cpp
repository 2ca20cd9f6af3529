/*
 * Copies the screen into a texture, shows it through capturedBG and gives the texture back once
 * the reveal has played. Capturing takes time, so _nSerial tells a capture that ends late that a
 * newer one or the end of the reveal has overtaken it.
 */
#include "lobby/LobbyCapturer.h"

#include "foundation/AnimationPlayer.h"
#include "runtime/animation/Animator.h"
#include "runtime/render/Graphics.h"
#include "runtime/ui/RawImage.h"

namespace Brimlet {

void LobbyCapturer::OnDestroy() { Release(); }

void LobbyCapturer::Capture() {
    if (!capturedBG) return;
    capturedBG->SetEnabled(true);
    StartRoutine(CaptureRoutine());
}

rt::Routine LobbyCapturer::CaptureRoutine() {
    const int serial = ++_nSerial;
    // A plain copy of the screen: no blur.
    const rt::TextureId texture = co_await rt::Graphics::Current().CaptureBlurredScreen(1, 0);
    if (serial != _nSerial || !capturedBG) {
        rt::Graphics::Current().textures().Release(texture);
        co_return;
    }
    Release();
    capturedBG->texture = texture;
}

rt::Routine LobbyCapturer::ChangeScene() {
    if (animator) co_await AnimationPlayer::PlayAnimator(animator.Get(), kRevealState, nullptr);
    // Makes a capture still under way release its own texture instead of putting it on the image.
    ++_nSerial;
    Release();
    if (capturedBG) capturedBG->SetEnabled(false);
}

void LobbyCapturer::Release() {
    if (!capturedBG || !capturedBG->texture) return;
    rt::Graphics::Current().textures().Release(capturedBG->texture);
    capturedBG->texture = {};
}

}  // namespace Brimlet
