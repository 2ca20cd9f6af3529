/*
 * Builds the dress room, the dialogue layer and the speakers' portraits in code and registers the
 * builders with the asset loader as named templates. Each builder takes a parent, creates its
 * objects, wires the components' fields and returns the top object. Children are made before the
 * component that manages them is added, and that order has to be kept. The animation paths and the
 * clothes pieces depend on the bone names of character_rig, while the portrait names must agree
 * between the registration and SetNarrativeResources.
 */
#include "characters/CharacterTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "assets/EpisodeResources.h"
#include "characters/Character2DFace.h"
#include "characters/Character2DFaceMe.h"
#include "characters/CharacterAnimation.h"
#include "characters/CharacterDragger.h"
#include "characters/CharacterManager.h"
#include "characters/CharacterRig.h"
#include "characters/CharacterRotateButton.h"
#include "characters/CharacterTask.h"
#include "characters/ClothesAsset.h"
#include "characters/DressRoomBackground.h"
#include "characters/PopupChangeName.h"
#include "characters/ScriptUI.h"
#include "characters/TalkingBoxBg.h"
#include "characters/TalkingBoxCharacter.h"
#include "characters/TalkingBoxNarrative.h"
#include "characters/TalkingBoxNarrativeDirection.h"
#include "characters/UiParts.h"
#include "episode/TaskWorePinContainer.h"
#include "foundation/Format.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/Transform.h"
#include "runtime/animation/AnimationClip.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/AnimatorController.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/Camera.h"
#include "runtime/render3d/CameraMath.h"
#include "runtime/render3d/MeshFilter.h"
#include "runtime/render3d/MeshRenderer.h"
#include "runtime/render3d/MeshShapes.h"
#include "runtime/render3d/SkinnedMeshRenderer.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

namespace Brimlet {

namespace {

using rt::AnimatedProperty;
using namespace ui_parts;

// ---- the character's animations --------------------------------------------------------

struct Swing {
    // Starts at "Hips" because the animator sits on the Character object, the parent of the
    // skeleton's root. Renaming or moving a bone in the rig means changing these paths too.
    const char* bone;  // path under the character
    AnimatedProperty property;
    // Pairs of time and angle, with the times inside the clip's length.
    std::vector<rt::Keyframe> keys;
};

constexpr const char* kChest = "Hips/Spine/Chest";
constexpr const char* kHead = "Hips/Spine/Chest/Neck/Head";
constexpr const char* kShoulderL = "Hips/Spine/Chest/ShoulderL";
constexpr const char* kShoulderR = "Hips/Spine/Chest/ShoulderR";

// Length and loop flag go into both the clip and the state, so the two cannot disagree. The keys
// are moved out of `swings`, which is this function's own copy.
rt::AnimatorState State(const char* name, float length, bool loop, std::vector<Swing> swings) {
    auto clip = std::make_shared<rt::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    for (Swing& s : swings) clip->curves.push_back({s.bone, s.property, {}, std::move(s.keys)});
    rt::AnimatorState state;
    state.name = name;
    state.clip = std::move(clip);
    state.length = length;
    state.loop = loop;
    return state;
}

// The looping states, Idle_A and Speaking_on, start and end on the same angle, so they repeat
// without a jump. Poses such as HandUp_A end on their raised angle instead of returning to 0. Left
// and right arms mirror each other by opposite signs on Y and Z, while X has the same sign on
// both. In Clap_A the Y keys run from 0.2 to 0.8, just the span in which X holds the arms up at
// -70.
std::shared_ptr<rt::AnimatorController> CharacterController() {
    using P = AnimatedProperty;
    auto controller = std::make_shared<rt::AnimatorController>();
    rt::AnimatorLayer layer;
    layer.name = "Base";
    layer.defaultState = "Idle_A";
    layer.states = {
        State("Idle_A", 2, true, {{kChest, P::RotationX, {{0, 0}, {1, 2}, {2, 0}}}}),
        State("Clap_A", 1, false,
              {{kShoulderL, P::RotationX, {{0, 0}, {0.2f, -70}, {0.8f, -70}, {1, 0}}},
               {kShoulderR, P::RotationX, {{0, 0}, {0.2f, -70}, {0.8f, -70}, {1, 0}}},
               {kShoulderL, P::RotationY, {{0.2f, 0}, {0.35f, 25}, {0.5f, 0}, {0.65f, 25}, {0.8f, 0}}},
               {kShoulderR, P::RotationY, {{0.2f, 0}, {0.35f, -25}, {0.5f, 0}, {0.65f, -25}, {0.8f, 0}}}}),
        State("HandUp_A", 1, false, {{kShoulderR, P::RotationZ, {{0, 0}, {0.3f, 150}, {1, 150}}}}),
        State("Speaking_on", 1, true, {{kHead, P::RotationX, {{0, 0}, {0.5f, 6}, {1, 0}}}}),
        State("Speaking_end", 0.5f, false, {{kHead, P::RotationX, {{0, 3}, {0.5f, 0}}}}),
        State("CheckTheLook_A", 2, false,
              {{"Hips", P::RotationY, {{0, 0}, {0.6f, 30}, {1.4f, -30}, {2, 0}}},
               {kShoulderR, P::RotationZ, {{0, 0}, {0.5f, 30}, {1.5f, 30}, {2, 0}}}}),
        State("Surprise_A", 1, false,
              {{kShoulderL, P::RotationZ, {{0, 0}, {0.2f, -45}, {1, -45}}},
               {kShoulderR, P::RotationZ, {{0, 0}, {0.2f, 45}, {1, 45}}},
               {kHead, P::RotationX, {{0, 0}, {0.2f, -10}, {1, -10}}}}),
        State("CheerUp_A", 1, false,
              {{kShoulderL, P::RotationZ, {{0, 0}, {0.25f, -150}, {0.5f, -120}, {0.75f, -150}, {1, 0}}},
               {kShoulderR, P::RotationZ, {{0, 0}, {0.25f, 150}, {0.5f, 120}, {0.75f, 150}, {1, 0}}}}),
        State("ModelPose_A", 1, false,
              {{"Hips", P::RotationY, {{0, 0}, {0.4f, 20}, {1, 20}}}, {kShoulderR, P::RotationZ, {{0, 0}, {0.4f, 35}, {1, 35}}}}),
        State("Disappointed_on", 1, false,
              {{kHead, P::RotationX, {{0, 0}, {0.4f, 18}, {1, 18}}}, {kChest, P::RotationX, {{0, 0}, {0.4f, 8}, {1, 8}}}}),
    };
    controller->layers.push_back(std::move(layer));
    return controller;
}

// An animator whose states only take time: the layer's slide in and out, the complete effect,
// the portraits' moving faces with their "Face" parameter.
rt::Animator* TimedAnimator(rt::GameObject* go, std::vector<std::pair<const char*, float>> states, std::vector<std::string> ints = {}) {
    // These states get no clip, only a name and a length, so nothing is moved by them; what they
    // offer is a state of known duration. The integer parameters start at 0.
    auto controller = std::make_shared<rt::AnimatorController>();
    for (std::string& name : ints) controller->parameters.push_back({std::move(name), rt::AnimatorParameter::Kind::Int, 0});
    rt::AnimatorLayer layer;
    for (const auto& [name, length] : states) {
        rt::AnimatorState state;
        state.name = name;
        state.length = length;
        layer.states.push_back(state);
    }
    controller->layers.push_back(std::move(layer));
    auto* animator = go->AddComponent<rt::Animator>();
    animator->SetController(std::move(controller));
    return animator;
}

// ---- the character and the dress room --------------------------------------------------

rt::GameObject* Box(const char* name, rt::Transform* parent, rt::Vec3 size, rt::Vec3 at, rt::Color colour, int order) {
    rt::GameObject* go = rt::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<rt::MeshFilter>()->mesh = rt::MakeBox(size);
    auto* renderer = go->AddComponent<rt::MeshRenderer>();
    renderer->color = colour;
    renderer->light.enabled = true;
    renderer->SetSortingOrder(order);
    return go;
}

void BuildDressRoomCanvas(rt::Transform* dressRoom) {
    rt::RectTransform* canvasRect = rt::RectTransform::Create("Canvas", dressRoom);
    // The dress-room camera draws only the Default layer, so the canvas object is kept out of its
    // 3D picture.
    canvasRect->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
    auto* canvas = canvasRect->gameObject()->AddComponent<rt::Canvas>();
    canvas->scaleMode = rt::Canvas::ScaleMode::ScaleWithScreenSize;
    // The area that takes drags and taps: the middle of the screen, around the character.
    rt::Image* drag = MakeImage("DragArea", canvasRect, {900, 1100}, {0, 0}, {1, 1, 1, 0});
    auto* dragger = drag->gameObject()->AddComponent<CharacterDragger>();
    // The sign of x decides both the label and the dragger's field: -420 gives "<" and
    // charRotateL, 420 gives ">" and charRotateR.
    for (const auto& [name, x] : {std::pair{"RotateL", -420.0f}, std::pair{"RotateR", 420.0f}}) {
        rt::Image* image = MakeImage(name, canvasRect, {110, 110}, {x, -250}, {0.98f, 0.85f, 0.35f, 1});
        MakeText("Label", image->transform(), {110, 110}, {0, 0}, 56, {0.3f, 0.2f, 0.1f, 1})->SetText(x < 0 ? "<" : ">");
        auto* button = image->gameObject()->AddComponent<CharacterRotateButton>();
        (x < 0 ? dragger->charRotateL : dragger->charRotateR) = button;
    }
    rt::RectTransform* pins = MakeRect("Pins", canvasRect, {1000, 140}, {0, -760});
    // Needs the slot values to run on without a gap for eleven entries from Hat. The pins stand 90
    // apart from -450 (i = 0) to 450 (i = 10), which centres the row and leaves 4 between buttons
    // 86 wide.
    for (int i = 0; i < 11; ++i) {
        const std::string slot(CharacterManager::GetSlotName(static_cast<E_VestoraWay>(static_cast<int>(E_VestoraWay::Hat) + i)));
        // The label is the first two letters of the slot's name; the full name goes into the
        // object's name after "Pin_".
        MakeButton("Pin_" + slot, pins, {86, 86}, {-450.0f + 90.0f * static_cast<float>(i), 0}, {0.36f, 0.62f, 0.85f, 1}, slot.substr(0, 2));
    }
    // The buttons stand before the container wakes, so it finds and binds them.
    pins->gameObject()->AddComponent<TaskWorePinContainer>();
}

rt::GameObject* BuildCharacterManager(rt::Transform* parent) {
    rt::GameObject* root = rt::GameObject::Create("CharacterManager", parent);
    rt::GameObject* character = rt::GameObject::Create("Character", root->transform());
    // The skeleton comes first, since the body, towel and slippers each look up their bones under
    // it.
    rt::Transform* skeleton = character_rig::BuildSkeleton(character->transform());
    rt::GameObject* parts = rt::GameObject::Create("Parts", character->transform());
    character_rig::BuildBodyParts(parts->transform(), skeleton);
    rt::GameObject* towel = rt::GameObject::Create("Towel", character->transform());
    // Wider and deeper than the torso box (0.40 by 0.26 against 0.36 by 0.20), so it encloses the
    // body at the hips. Order 1 puts it over the body parts, which have order 0.
    character_rig::MakeSkinnedPiece("Towel", towel->transform(), skeleton, {"Hips", {0.40f, 0.34f, 0.26f}, {0, 0.02f, 0}, {1, 1, 1, 1}}, 1);
    rt::GameObject* slipper = rt::GameObject::Create("Slipper", character->transform());
    // The bone name doubles as the suffix of the object's name, giving SlipperFootL and
    // SlipperFootR.
    for (const char* foot : {"FootL", "FootR"})
        character_rig::MakeSkinnedPiece(Format("Slipper{0}", foot), slipper->transform(), skeleton,
                                        {foot, {0.14f, 0.05f, 0.22f}, {0, -0.04f, -0.03f}, {0.96f, 0.56f, 0.70f, 1}}, 1);
    // The animator has to be on Character itself, as the clips' bone paths are relative to it.
    character->AddComponent<rt::Animator>()->SetController(CharacterController());
    character->AddComponent<CharacterAnimation>()->animator = character->GetComponent<rt::Animator>();

    rt::GameObject* dressRoom = rt::GameObject::Create("DressRoom", root->transform());
    rt::GameObject* cameraObject = rt::GameObject::Create("DressRoomCamera", dressRoom->transform());
    auto* camera = cameraObject->AddComponent<rt::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 36;
    camera->depth = 1;
    camera->backgroundColor = {0.96f, 0.90f, 0.84f, 1};
    // A mask with a single bit set, that of the Default layer; an object on another layer does not
    // show in this camera.
    camera->cullingMask = 1u << rt::Layers::NameToLayer("Default");
    // The character faces -z, so a camera at negative z sees its front. The position is set before
    // LookAt, because the direction to the target depends on it.
    cameraObject->transform()->SetLocalPosition({0, 1.2f, -5.2f});
    rt::LookAt(*cameraObject->transform(), {0, 0.9f, 0});
    rt::GameObject* background = rt::GameObject::Create("Background", dressRoom->transform());
    background->transform()->SetLocalPosition({0, 1.0f, 1.5f});
    // A unit quad, given to DressRoomBackground together with the camera it stands in front of.
    background->AddComponent<rt::MeshFilter>()->mesh = rt::MakeQuad({1, 1});
    auto* backdrop = background->AddComponent<rt::MeshRenderer>();
    backdrop->color = {0.99f, 0.86f, 0.80f, 1};
    // The sorting orders build up from the back: backdrop -2, floor and stage -1, body 0, towel
    // and slippers 1.
    backdrop->SetSortingOrder(-2);
    auto* fit = background->AddComponent<DressRoomBackground>();
    fit->sr = backdrop;
    fit->camera = camera;
    // With a height of 0.04 and its centre at -0.02, the top lies at y = 0, the level of the
    // character's feet.
    Box("Floor", dressRoom->transform(), {3.0f, 0.04f, 2.0f}, {0, -0.02f, 0.5f}, {0.80f, 0.66f, 0.55f, 1}, -1);
    BuildDressRoomCanvas(dressRoom->transform());

    // Its top is at y = 0 as well (-0.05 + 0.1 / 2), so the character needs no lifting when the
    // stage is shown. It starts hidden.
    Box("Stage", root->transform(), {1.2f, 0.1f, 1.2f}, {0, -0.05f, 0}, {0.98f, 0.84f, 0.40f, 1}, -1)->SetActive(false);
    rt::GameObject* effect = rt::GameObject::Create("CompleteEffect", root->transform());
    TimedAnimator(effect, {{"FX_CompleteCharacter", 1.5f}});
    rt::GameObject::Create("CharacterTask", root->transform())->AddComponent<CharacterTask>();
    // Added last, when the character, dress room, stage, effect and task objects all stand under
    // the root.
    root->AddComponent<CharacterManager>();
    return root;
}

// ---- the dialogue layer ------------------------------------------------------------------

const rt::Color kInk{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};

// Anchors in opposite corners with zero offsets make the rectangle follow its parent's size.
// Whatever size it was created with is overwritten, which is why callers pass {0, 0}.
rt::RectTransform* Stretch(rt::RectTransform* rect) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

// A narrative box: its look, its name plate and its line.
template <class Box>
Box* BuildNarrativeBox(const char* name, rt::Transform* parent, float x, bool portrait) {
    // In this template `Box` is the component type and hides the mesh helper of the same name. `x`
    // is the side of the speaker: -300 puts the portrait on the left and the name plate at -270,
    // while 0 centres the plate.
    rt::RectTransform* root = MakeRect(name, parent, {1000, 900}, {0, -420});
    // The empty holder for a portrait, made only on request.
    rt::RectTransform* faces = portrait ? MakeRect("Character", root, {260, 300}, {x, 180}) : nullptr;
    rt::Image* talk = MakeImage("TalkBg", root, {960, 300}, {0, -120}, {1, 1, 1, 1});
    talk->type = rt::Image::Type::Sliced;
    rt::Image* plate = MakeImage("NameBg", root, {260, 64}, {x == 0 ? 0 : x * 0.9f, 40}, {1, 1, 1, 1});
    plate->type = rt::Image::Type::Sliced;
    // A tap on the box is a tap on the layer's next button under it.
    talk->raycastTarget = false;
    plate->raycastTarget = false;
    rt::Text* nameText = MakeText("Name", plate->transform(), {240, 60}, {0, 0}, 30, {1, 1, 1, 1});
    rt::Text* line = MakeText("Talk", talk->transform(), {880, 240}, {0, -10}, 34, kInk);
    line->alignment = rt::TextAlignment::UpperLeft;
    auto* bg = talk->gameObject()->AddComponent<TalkingBoxBg>();
    bg->_imageTalkBg = talk;
    bg->_imageNameBg = plate;
    bg->textTalk = line;
    auto* box = root->gameObject()->template AddComponent<Box>();
    box->textTalk = line;
    box->textName = nameText;
    box->_talkingBoxBg = bg;
    // Resolved at compile time, so a box type without a transCharacter field still compiles.
    // `portrait` should be true for TalkingBoxNarrativeDirection alone, since no other type
    // receives the holder.
    if constexpr (std::is_same_v<Box, TalkingBoxNarrativeDirection>) box->transCharacter = faces;
    return box;
}

rt::GameObject* BuildScriptUI(rt::Transform* parent) {
    // Siblings made later lie over earlier ones, so the order of creation matters here:
    // background, letter box, the next button, then the talking boxes and the skip button above
    // it.
    rt::RectTransform* root = Stretch(rt::RectTransform::Create("ScriptUI", parent));
    rt::Image* background = MakeImage("Background", root, {0, 0}, {0, 0}, {1, 1, 1, 1});
    Stretch(background->rectTransform());
    rt::RectTransform* letterBox = Stretch(MakeRect("LetterBox", root, {0, 0}, {0, 0}));
    for (const auto& [name, top] : {std::pair{"Top", true}, std::pair{"Bottom", false}}) {
        rt::Image* bar = MakeImage(name, letterBox, {0, 120}, {0, 0}, {0, 0, 0, 0.85f});
        // For the top bar both anchors have y = 1 and the pivot is on the upper edge, so it spans
        // the full width and hangs 120 down from the top. The bottom bar does the same with 0 and
        // grows upwards.
        bar->rectTransform()->SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
        bar->rectTransform()->SetPivot({0.5f, top ? 1.0f : 0.0f});
        bar->rectTransform()->SetSizeDelta({0, 120});
        bar->rectTransform()->SetAnchoredPosition({0, 0});
    }
    // Fully transparent and as large as the layer, so a tap nearly anywhere counts as "next".
    rt::Image* next = MakeImage("ButtonNext", root, {0, 0}, {0, 0}, {1, 1, 1, 0});
    Stretch(next->rectTransform());
    next->gameObject()->AddComponent<rt::Button>();

    // The character's box, low on the screen over the house or the dress room.
    rt::RectTransform* charBox = MakeRect("TalkingBoxCharacter", root, {960, 300}, {0, -560});
    rt::Image* charBg = MakeImage("Bg", charBox, {960, 260}, {0, 0}, {1, 1, 1, 0.96f});
    rt::Image* tailRight = MakeImage("TailRight", charBox, {60, 60}, {300, 150}, {1, 1, 1, 0.96f});
    rt::Image* tailCenter = MakeImage("TailCenter", charBox, {60, 60}, {0, 150}, {1, 1, 1, 0.96f});
    rt::Image* charPlate = MakeImage("NameBg", charBox, {260, 64}, {-320, 140}, {1, 0.72f, 0.30f, 1});
    // These images lie over the next button; as raycast targets they would swallow the taps meant
    // for it.
    for (rt::Image* part : {charBg, tailRight, tailCenter, charPlate}) part->raycastTarget = false;
    auto* characterBox = charBox->gameObject()->AddComponent<TalkingBoxCharacter>();
    characterBox->textName = MakeText("Name", charPlate->transform(), {240, 60}, {0, 0}, 30, {1, 1, 1, 1});
    characterBox->textScript = MakeText("Script", charBg->transform(), {880, 220}, {0, -10}, 34, kInk);
    characterBox->goBoxTailRight = tailRight->gameObject();
    characterBox->goBoxTailCenter = tailCenter->gameObject();

    rt::RectTransform* narrativeRoot = Stretch(MakeRect("TalkingBoxNarrative", root, {0, 0}, {0, 0}));
    auto* left = BuildNarrativeBox<TalkingBoxNarrativeDirection>("Left", narrativeRoot, -300, true);
    auto* right = BuildNarrativeBox<TalkingBoxNarrativeDirection>("Right", narrativeRoot, 300, true);
    auto* none = BuildNarrativeBox<TalkingBoxNarrativeNoCharacter>("NoCharacter", narrativeRoot, 0, false);
    // The three boxes are built before the component that holds them, and they share one stretched
    // parent.
    auto* narrative = narrativeRoot->gameObject()->AddComponent<TalkingBoxNarrative>();
    narrative->_talkingBoxLeft = left;
    narrative->_talkingBoxRight = right;
    narrative->_talkingBoxNoCharacter = none;

    rt::Button* skip = MakeButton("ButtonSkip", root, {180, 80}, {0, 0}, {0.2f, 0.2f, 0.2f, 0.7f}, "SKIP");
    rt::RectTransform* skipRect = skip->gameObject()->GetComponent<rt::RectTransform>();
    // Anchored to the upper right corner, so the position below is measured from there: 120 to the
    // left and 180 down on any screen size.
    skipRect->SetAnchors({1, 1}, {1, 1});
    skipRect->SetAnchoredPosition({-120, -180});
    // The slide in and the slide out each last 0.25; the states carry only that time.
    TimedAnimator(root->gameObject(), {{ScriptUI::kTalkingIn, 0.25f}, {ScriptUI::kTalkingOut, 0.25f}});

    // Joins the object after its boxes, buttons and animator exist.
    auto* script = root->gameObject()->AddComponent<ScriptUI>();
    rt::AssetLoader& loader = rt::AssetLoader::Current();
    // The scene that holds the layer holds the narrative's art too, unless it set its own.
    if (EpisodeResources* resources = EpisodeResources::Instance(); resources->arrCharacter2DFace.empty())
        SetNarrativeResources(*resources, loader);
    // Filled by position: the three talk backgrounds come first (default, angry, inside), then the
    // two name plates (default, inside). Swapping entries would swap the looks.
    script->_talkingBoxBgResource = {loader.LoadSprite("talk_bg_default"), loader.LoadSprite("talk_bg_angry"), loader.LoadSprite("talk_bg_inside"),
                                     loader.LoadSprite("talk_name_default"), loader.LoadSprite("talk_name_inside")};
    return root->gameObject();
}

// ---- the speakers' portraits ---------------------------------------------------------------

rt::GameObject* FaceLayer(const char* name, rt::Transform* parent, const char* sprite) {
    // All layers of a portrait have the same size and place, so they lie exactly on each other.
    // Each starts inactive, and a fresh portrait shows none until one is switched on.
    rt::Image* image = MakeImage(name, parent, {220, 260}, {0, 0}, {1, 1, 1, 1});
    image->sprite = rt::AssetLoader::Current().LoadSprite(sprite);
    image->raycastTarget = false;
    image->gameObject()->SetActive(false);
    return image->gameObject();
}

// `Face` must have the fields goIdle, goGood, goBad, goBlack and animator, which are set for
// either type at the end.
template <class Face>
rt::GameObject* BuildFace(const char* name, rt::Transform* parent, const char* speaker) {
    rt::RectTransform* root = MakeRect(name, parent, {220, 260}, {0, 0});
    rt::Transform* t = root;
    // Sprite names are put together from the speaker: "ellie" gives face_ellie_idle,
    // face_ellie_good and face_ellie_bad. The player's art has other names for two moods, so "me"
    // takes face_me_smile for good and face_me_sad for bad. The black layer is shared by all
    // speakers.
    const std::string stem = Format("face_{0}_", speaker);
    rt::GameObject* idle = FaceLayer("Idle", t, (stem + "idle").c_str());
    rt::GameObject* good = FaceLayer("Good", t, (stem + (std::string_view(speaker) == "me" ? "smile" : "good")).c_str());
    rt::GameObject* bad = FaceLayer("Bad", t, (stem + (std::string_view(speaker) == "me" ? "sad" : "bad")).c_str());
    rt::GameObject* black = FaceLayer("Black", t, "face_black");
    // "Face" names both the single state and the integer parameter of this animator.
    rt::Animator* animator = TimedAnimator(root->gameObject(), {{"Face", 1}}, {"Face"});
    Face* face = nullptr;
    if constexpr (std::is_same_v<Face, Character2DFaceMe>) {
        // Added before it is fetched for `canvasGroup` below; only the player's portrait has one.
        root->gameObject()->AddComponent<rt::CanvasGroup>();
        face = root->gameObject()->AddComponent<Character2DFaceMe>();
        // Separate objects from Good and Bad, even though Smile and Sad load the same sprites as
        // those two do for "me".
        face->goSmile = FaceLayer("Smile", t, "face_me_smile");
        face->goSurprise = FaceLayer("Surprise", t, "face_me_surprise");
        face->goSad = FaceLayer("Sad", t, "face_me_sad");
        face->canvasGroup = root->gameObject()->GetComponent<rt::CanvasGroup>();
    } else {
        face = root->gameObject()->AddComponent<Face>();
    }
    face->goIdle = idle;
    face->goGood = good;
    face->goBad = bad;
    face->goBlack = black;
    face->animator = animator;
    return root->gameObject();
}

// The speakers of the narrative table: the player and Ellie (string id 330001).
constexpr const char* kPlayerFace = "Me";
// Serves as the template's name and as the entry in arrCharacter2DFace, so the portrait can be
// found by the speaker's id.
constexpr const char* kEllieFace = "330001";
// The sprites are numbered from 0, so 3 stands for narrative_bg_0 to narrative_bg_2.
constexpr int kNarrativeBackgrounds = 3;

}  // namespace

// Builds nothing yet: the loader receives functions and calls them with a parent when a template
// is wanted. Art is therefore loaded by the builders at that time, through AssetLoader::Current().
void RegisterCharacterSceneTemplates(rt::AssetLoader& loader) {
    loader.RegisterTemplate(std::string(kCharacterManagerTemplate), BuildCharacterManager);
    loader.RegisterTemplate(std::string(kScriptUITemplate), BuildScriptUI);
    loader.RegisterTemplate(kPlayerFace, [](rt::Transform* parent) { return BuildFace<Character2DFaceMe>(kPlayerFace, parent, "me"); });
    loader.RegisterTemplate(kEllieFace, [](rt::Transform* parent) { return BuildFace<Character2DFace>(kEllieFace, parent, "ellie"); });
    RegisterPopupChangeNameTemplate(loader);
    RegisterClothesTemplates(loader);
}

void SetNarrativeResources(EpisodeResources& resources, rt::AssetLoader& loader) {
    // Once this list is filled, BuildScriptUI takes the resources as set and leaves them alone.
    resources.arrCharacter2DFace = {kPlayerFace, kEllieFace};
    // Cleared first, so a repeated call replaces the backgrounds instead of appending them again.
    // Their index in the list equals the number in the sprite's name.
    resources.arrNarrativeBg.clear();
    for (int i = 0; i < kNarrativeBackgrounds; ++i) resources.arrNarrativeBg.push_back(loader.LoadSprite(Format("narrative_bg_{0}", i)));
}

}  // namespace Brimlet
