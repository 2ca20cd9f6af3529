/*
 * Keeps the list of declared popup classes, checks their templates, and supplies the pieces that
 * template builders assemble: root, animated frame and label. A builder makes the root first,
 * passes it to the frame builder and then binds the frame to its popup component. Declarations
 * share one list that lives for the whole run, while all boards share one animator controller.
 */
#include "ui/PopupTemplates.h"

#include <memory>
#include <utility>

#include "foundation/Debug.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/AnimatorController.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "ui/AnimatorPopup.h"
#include "ui/CommonEffect.h"
#include "ui/CoverManager.h"
#include "ui/EffectManager.h"
#include "ui/GameEffect.h"
#include "runtime/ui/Text.h"
#include "ui/PopupCommon.h"
#include "ui/TimedStates.h"

namespace Brimlet {
namespace {

struct DeclaredPopup {
    std::string name;
    detail::PopupCheck check;
};

// Built on the first call, so a popup can be declared at any time without depending on the
// initialisation order of other globals.
std::vector<DeclaredPopup>& Declared() {
    static std::vector<DeclaredPopup> declared;
    return declared;
}

rt::AnimationCurve Scale(rt::AnimatedProperty axis, std::vector<rt::Keyframe> keys) {
    rt::AnimationCurve curve;
    curve.property = axis;
    curve.keys = std::move(keys);
    return curve;
}

// Needs at least one key, with the latest last, because the last key's time becomes the clip's
// length. That is read before the keys are moved into the second curve.
std::shared_ptr<const rt::AnimationClip> ScaleClip(std::string name, std::vector<rt::Keyframe> keys) {
    auto clip = std::make_shared<rt::AnimationClip>();
    clip->name = std::move(name);
    clip->length = keys.back().time;
    clip->curves.push_back(Scale(rt::AnimatedProperty::ScaleX, keys));
    clip->curves.push_back(Scale(rt::AnimatedProperty::ScaleY, std::move(keys)));
    return clip;
}

// The board's two animations, shared by every animated popup.
std::shared_ptr<const rt::AnimatorController> BoardController() {
    // The keys carry the board scale because the curves set the scale itself rather than multiply
    // it. With 4/3, showing runs from 0.8 to 1.4 at 0.2 s and settles at 1.333 at 0.3 s; hiding
    // runs from 1.333 to 0.8 in 0.2 s.
    constexpr float s = kPopupBoardScale;
    static const std::shared_ptr<const rt::AnimatorController> controller =
        MakeClipStates({{AnimatorPopup::kShowState, ScaleClip("scale_in", {{0, 0.6f * s}, {0.2f, 1.05f * s}, {0.3f, s}})},
                        {AnimatorPopup::kHideState, ScaleClip("board_out", {{0, s}, {0.2f, 0.6f * s}})}});
    return controller;
}

}  // namespace

void detail::DeclarePopupClass(std::string name, PopupCheck check) {
    for (DeclaredPopup& d : Declared())
        if (d.name == name) {
            // A repeated name replaces the check in place, so the class keeps its position and is
            // built and reported once.
            d.check = check;
            return;
        }
    Declared().push_back({std::move(name), check});
}

std::vector<std::string> CheckPopupTemplates(rt::AssetLoader& loader) {
    std::vector<std::string> bad;
    for (const DeclaredPopup& d : Declared()) {
        std::string fault;
        if (!loader.HasTemplate(d.name)) {
            fault = "has no template";
        } else {
            // A real instance is built, since the component and the active flag can be read only
            // from an object. It is released whether or not a fault was found, and at most one
            // fault is reported per class.
            rt::GameObject* go = loader.Instantiate(d.name);
            if (!d.check(*go)) fault = "has a template without its popup on the root";
            else if (go->activeSelf()) fault = "has a template that is visible before it is shown";
            loader.Release(go);
        }
        if (fault.empty()) continue;
        Debug::LogError("The popup " + d.name + " " + fault);
        bad.push_back(d.name);
    }
    return bad;
}

std::vector<std::string> DeclaredPopupClasses() {
    std::vector<std::string> names;
    for (const DeclaredPopup& d : Declared()) names.push_back(d.name);
    return names;
}

rt::RectTransform* CreatePopupRoot(std::string_view name, rt::Transform* parent) {
    rt::RectTransform* root = rt::RectTransform::Create(std::string(name), parent);
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSizeDelta({0, 0});
    // CheckPopupTemplates reports a root that is still active, so a builder must leave this flag
    // as it is.
    root->gameObject()->SetActive(false);
    return root;
}

AnimatorPopupFrame BuildAnimatorPopupFrame(rt::RectTransform* root, rt::Vec2 boardSize) {
    AnimatorPopupFrame frame;
    // Created before the board, which makes the board the later sibling and puts it in front of
    // the background.
    rt::RectTransform* bg = rt::RectTransform::Create("Bg", root);
    bg->SetAnchors({0, 0}, {1, 1});
    bg->SetSizeDelta({0, 0});
    frame.imageBg = bg->gameObject()->AddComponent<rt::Image>();
    frame.imageBg->color = {0, 0, 0, 0};
    frame.board = rt::RectTransform::Create("Board", root);
    frame.board->SetSizeDelta(boardSize);
    // Equal to the last key of the show clip, so the board rests at the same size before and after
    // that animation.
    frame.board->SetLocalScale({kPopupBoardScale, kPopupBoardScale, 1});
    auto* face = frame.board->gameObject()->AddComponent<rt::Image>();
    face->sprite = rt::AssetLoader::Current().LoadSprite("ui_frame");
    face->type = rt::Image::Type::Sliced;
    frame.animatorRoot = frame.board->gameObject()->AddComponent<rt::Animator>();
    frame.animatorRoot->SetController(BoardController());
    return frame;
}

void AnimatorPopupFrame::Bind(AnimatorPopup& popup) const {
    popup.imageBg = imageBg;
    popup.animatorRoot = animatorRoot;
}

rt::Text* CreateTemplateLabel(std::string_view name, rt::Transform* parent, rt::Vec2 size, rt::Vec2 at, int fontSize,
                              rt::Color colour) {
    rt::RectTransform* rect = rt::RectTransform::Create(std::string(name), parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    auto* text = rect->gameObject()->AddComponent<rt::Text>();
    text->alignment = rt::TextAlignment::MiddleCenter;
    text->fontSize = fontSize;
    text->color = colour;
    text->raycastTarget = false;
    return text;
}

void RegisterUiTemplates(rt::AssetLoader& loader) {
    RegisterCoverTemplate(loader);
    RegisterPopupCommonTemplate(loader);
    RegisterEffectManagerTemplate(loader);
    RegisterCommonEffectTemplates(loader);
    RegisterGameEffectTemplate(loader);
}

}  // namespace Brimlet
