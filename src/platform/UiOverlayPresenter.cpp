/*
 * Draws toasts, alerts and ad screens out of plain boxes and labels on a canvas that Root makes on
 * first use and keeps across scene loads. The methods ask Root for the parent, build their objects
 * under it and hold by handle what they must take down later. A toast goes by a timed routine, an
 * alert by a press on one of its buttons, an ad screen by HideAdScreen.
 */
#include "platform/UiOverlayPresenter.h"

#include <memory>
#include <utility>

#include "runtime/GameObject.h"
#include "runtime/Routine.h"
#include "runtime/SceneManager.h"
#include "runtime/Transform.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

namespace platform {
namespace {

// Above every canvas of the game.
constexpr int kOverlayOrder = 30000;

// Does nothing itself; it is the component on which ShowToast starts its routine.
class OverlayHost : public rt::Component {};

// Anchors are fractions of the parent and the offsets are zero, so {0.08, 0.38} to {0.92, 0.62}
// covers 84 % of the width and 24 % of the height.
rt::RectTransform* Box(const char* name, rt::Transform* parent, rt::Vec2 min, rt::Vec2 max, rt::Color color) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    rect->gameObject()->AddComponent<rt::Image>()->color = color;
    return rect;
}

rt::Text* Words(const char* name, rt::Transform* parent, const std::string& text, int size, rt::TextAlignment align) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({16, 8});
    rect->SetOffsetMax({-16, -8});
    auto* label = rect->gameObject()->AddComponent<rt::Text>();
    label->SetText(text);
    label->fontSize = size;
    label->alignment = align;
    // A label does not catch taps, so they go to what lies under it, such as the button.
    label->raycastTarget = false;
    return label;
}

rt::Routine HideAfter(rt::Handle<rt::GameObject> what, float seconds) {
    co_await rt::WaitForSecondsRealtime{seconds};
    // The toast may have been replaced during the wait; its handle is then empty and nothing is
    // destroyed.
    if (what) rt::Destroy(what.Get());
}

// A full-screen shade takes every tap while the alert is up, as a modal dialog does.
rt::RectTransform* AlertPanel(rt::Transform* root, const std::string& title, const std::string& message) {
    rt::RectTransform* shade = Box("Alert", root, {0, 0}, {1, 1}, {0, 0, 0, 0.45f});
    rt::RectTransform* panel = Box("Panel", shade, {0.08f, 0.38f}, {0.92f, 0.62f}, {0.97f, 0.97f, 0.97f, 1});
    rt::RectTransform* top = Box("Title", panel, {0, 0.72f}, {1, 1}, rt::Color::Clear());
    Words("Text", top, title, 26, rt::TextAlignment::MiddleCenter)->color = rt::Color::Black();
    rt::RectTransform* body = Box("Message", panel, {0, 0.30f}, {1, 0.72f}, rt::Color::Clear());
    Words("Text", body, message, 22, rt::TextAlignment::MiddleCenter)->color = {0.2f, 0.2f, 0.2f, 1};
    return panel;
}

// A press closes the whole alert, then runs `onPressed`.
void AlertButton(rt::RectTransform* panel, const char* name, const std::string& label, rt::Vec2 min, rt::Vec2 max,
                 std::function<void()> onPressed) {
    rt::RectTransform* press = Box(name, panel, min, max, {0.25f, 0.52f, 0.95f, 1});
    Words("Text", press, label, 22, rt::TextAlignment::MiddleCenter)->color = rt::Color::White();
    // The panel's parent is the shade, so destroying it takes the panel and its buttons along.
    const rt::Handle<rt::GameObject> alert = panel->parent()->gameObject();
    press->gameObject()->AddComponent<rt::Button>()->onClick.Subscribe([alert, onPressed = std::move(onPressed)] {
        if (!alert) return;
        // The close comes before the callback, so a callback that shows a new alert does so after
        // this one has been dismissed.
        rt::Destroy(alert.Get());
        if (onPressed) onPressed();
    });
}

}  // namespace

rt::Transform* UiOverlayPresenter::Root() {
    // The handle is empty before the first use and after the canvas has been destroyed; either way
    // a new canvas and its host are made together.
    if (!canvas_) {
        rt::RectTransform* root = rt::RectTransform::Create("Overlay", nullptr);
        root->gameObject()->AddComponent<rt::Canvas>()->SetSortingOrder(kOverlayOrder);
        host_ = root->gameObject()->AddComponent<OverlayHost>();
        rt::DontDestroyOnLoad(root->gameObject());
        canvas_ = root->gameObject();
    }
    return canvas_->transform();
}

void UiOverlayPresenter::ShowToast(const std::string& text) {
    if (toast_) rt::Destroy(toast_.Get());
    rt::RectTransform* toast = Box("Toast", Root(), {0.1f, 0.08f}, {0.9f, 0.14f}, {0.1f, 0.1f, 0.1f, 0.85f});
    toast->gameObject()->GetComponent<rt::Image>()->raycastTarget = false;
    Words("Text", toast, text, 22, rt::TextAlignment::MiddleCenter)->color = rt::Color::White();
    toast_ = toast->gameObject();
    // Root has run above, so host_ is set by now.
    host_->StartRoutine(HideAfter(toast_, kToastSeconds));
}

void UiOverlayPresenter::ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                                   std::function<void()> onPressed) {
    rt::RectTransform* panel = AlertPanel(Root(), title, message);
    AlertButton(panel, "AlertButton", button, {0.3f, 0.06f}, {0.7f, 0.26f}, std::move(onPressed));
}

void UiOverlayPresenter::ShowTwoButtonAlert(const std::string& title, const std::string& message,
                                            const std::string& positive, const std::string& negative,
                                            std::function<void(bool positive)> onAnswer) {
    rt::RectTransform* panel = AlertPanel(Root(), title, message);
    // Both buttons share one answer, so the first press is the only one.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(onAnswer));
    AlertButton(panel, "AlertButton", positive, {0.08f, 0.06f}, {0.46f, 0.26f}, [answer] {
        // std::exchange empties the shared function before it runs, so a second press, or one made
        // from within the answer, finds nothing to run.
        if (auto run = std::exchange(*answer, nullptr)) run(true);
    });
    AlertButton(panel, "AlertNegativeButton", negative, {0.54f, 0.06f}, {0.92f, 0.26f}, [answer] {
        if (auto run = std::exchange(*answer, nullptr)) run(false);
    });
}

void UiOverlayPresenter::ShowAdScreen(AdKind kind, double seconds) {
    // A screen that is still up is removed first, since adScreen_ can track only one.
    HideAdScreen();
    rt::RectTransform* screen = Box("AdScreen", Root(), {0, 0}, {1, 1}, {0.05f, 0.05f, 0.08f, 1});
    const std::string what = kind == AdKind::Rewarded ? "Rewarded ad" : "Interstitial ad";
    // Adding 0.5 before the cast rounds to whole seconds: 2.6 shows 3 and 2.4 shows 2.
    Words("Text", screen, what + "\n" + std::to_string(static_cast<int>(seconds + 0.5)) + " s", 30,
          rt::TextAlignment::MiddleCenter)
        ->color = rt::Color::White();
    adScreen_ = screen->gameObject();
}

void UiOverlayPresenter::HideAdScreen() {
    if (adScreen_) rt::Destroy(adScreen_.Get());
    // Reset at once, so that a second hide has nothing to destroy.
    adScreen_.Reset();
}

}  // namespace platform
