/*
 * Decides whether a tap on a button would land, by running checks in order and stopping at the
 * first that fails. State checks come first, then the button's centre is projected to the screen
 * and a real ray cast is made there. The cast must hit the button or something inside it.
 */
#include "runtime/ui/TapCheck.h"

#include <vector>

#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/render/Graphics.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/RectTransform.h"

namespace rt {
namespace {

// Walks up from the object, so a hit on a button's label or icon counts as the button. A null
// object is within nothing.
bool Within(const GameObject* object, const GameObject* root) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

}  // namespace

std::string ObjectPath(const GameObject* object) {
    std::string path;
    // Built from the leaf upwards by prepending: "Ok", then "Bar/Ok", then "Panel/Bar/Ok". Null
    // gives an empty path.
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

TapCheck CheckTap(const Button& button) {
    TapCheck check;
    const GameObject* object = button.gameObject();
    if (!object->activeInHierarchy()) {
        check.why = "it is hidden";
        return check;
    }
    if (!button.enabled()) {
        check.why = "it is switched off";
        return check;
    }
    if (!button.IsInteractable()) {
        check.why = "it is not interactable";
        return check;
    }
    const auto* rect = dynamic_cast<const RectTransform*>(button.transform());
    const Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    const EventSystem* events = EventSystem::current();
    if (!canvas || !events) {
        check.why = "it is on no canvas that takes pointers";
        return check;
    }
    Vec3 corners[4];
    rect->GetWorldCorners(corners);
    // Opposite corners average to the centre. Failures before this point leave `at` unset.
    check.at = canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
    // Canvases hit-test their children beyond the screen's edge, where a bar slides out of
    // sight and no finger reaches.
    const ScreenMetrics& screen = Graphics::Current().screen();
    if (check.at.x < 0 || check.at.y < 0 || check.at.x > static_cast<float>(screen.width) || check.at.y > static_cast<float>(screen.height)) {
        check.why = "it is off the screen";
        return check;
    }
    const std::vector<RaycastHit> hits = events->Raycast(check.at);
    if (hits.empty()) {
        check.why = "nothing takes a tap at its place: it has no graphic";
        return check;
    }
    // Only the first hit counts; the button further down the list is covered.
    if (!Within(hits.front().gameObject, object)) {
        check.why = "it is covered by " + ObjectPath(hits.front().gameObject);
        return check;
    }
    check.pressable = true;
    return check;
}

}  // namespace rt
