/*
 * Captures the blurred screen in a routine and keeps the texture in the image, which is switched
 * on and off separately. This object owns that texture and releases it when it is replaced, hidden
 * or destroyed. A serial number tells a capture that comes back late that it is no longer wanted.
 */
#include "ui/CaptureBlurredBG.h"

#include <utility>

#include "foundation/Debug.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "runtime/render/Graphics.h"
#include "runtime/ui/RawImage.h"

namespace Brimlet {

CaptureBlurredBG* CaptureBlurredBG::Instance() {
    // An instance that is being destroyed is passed over, and the loaded scenes are searched
    // again.
    if (instance && !instance->IsDestroying()) return instance.Get();
    rt::SceneManager& scenes = rt::Engine::Current().scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i)
        for (rt::GameObject* root : scenes.GetSceneAt(i)->GetRootGameObjects())
            for (CaptureBlurredBG* found : root->GetComponentsInChildren<CaptureBlurredBG>()) {
                instance = found;
                return found;
            }
    Debug::LogError("CaptureBlurredBG must be set in the scene before use.");
    return nullptr;
}

void CaptureBlurredBG::Awake() {
    if (!instance) instance = this;
    if (!BlurredBG) BlurredBG = gameObject()->GetComponent<rt::RawImage>();
    if (BlurredBG) BlurredBG->SetEnabled(false);
}

void CaptureBlurredBG::OnDestroy() {
    ReleaseTexture();
    // Only its own entry is cleared; another object may have become the instance meanwhile.
    if (instance == this) instance.Reset();
}

void CaptureBlurredBG::CaptureBG(std::function<void()> onComplete) { StartRoutine(Capture(std::move(onComplete))); }

rt::Routine CaptureBlurredBG::Capture(std::function<void()> onComplete) {
    HideTargetObjects();
    // With two captures under way, the first holds 1 and the second 2. When the first texture
    // arrives, 1 differs from 2 and it is released; the second is kept.
    const int serial = ++captureSerial_;
    const rt::TextureId texture = co_await rt::Graphics::Current().CaptureBlurredScreen();
    if (serial != captureSerial_ || !BlurredBG) {
        rt::Graphics::Current().textures().Release(texture);
    } else {
        // The old snapshot goes before its id is overwritten, or nothing could release it any
        // more.
        ReleaseTexture();
        BlurredBG->texture = texture;
    }
    // Runs even when the snapshot was dropped, so a caller waiting for it still goes on.
    if (onComplete) onComplete();
}

void CaptureBlurredBG::ShowBluredBG() {
    if (BlurredBG) BlurredBG->SetEnabled(true);
}

void CaptureBlurredBG::HideBluredBG() {
    // Makes a capture still under way outdated, so its texture is released on arrival instead of
    // being kept.
    ++captureSerial_;
    ReleaseTexture();
    if (BlurredBG) BlurredBG->SetEnabled(false);
}

void CaptureBlurredBG::ReleaseTexture() {
    if (!BlurredBG || !BlurredBG->texture) return;
    rt::Graphics::Current().textures().Release(BlurredBG->texture);
    BlurredBG->texture = {};
}

void CaptureBlurredBG::HideTargetObjects() {
    if (targets.hide) targets.hide();
}

void CaptureBlurredBG::RestoreObjects() {
    if (targets.restore) targets.restore();
}

}  // namespace Brimlet
