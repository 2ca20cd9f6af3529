/*
 * Loads an episode's clothes as one object under the character, binds them to the character's
 * skeleton and dresses it by switching slots, items and body parts on and off. The loaded object
 * is shared state: wears reuse it until ReleaseClothesInstance drops it, so a change of episode
 * has to release first. Clothes tasks go from ExecuteTask, UnwearClothes or WearCancel to
 * OnExecuteTask, which tells the episode and brings the pins back. The remaining code moves the
 * character between the start position, the raised wear position and the episode's marker in the
 * house.
 */
#include "characters/CharacterManager.h"

#include <cmath>
#include <memory>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleResourceAssets.h"
#include "assets/TextAsset.h"
#include "characters/CharacterAnimation.h"
#include "characters/CharacterDragger.h"
#include "characters/CharacterTask.h"
#include "characters/ClothesAsset.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/AnimationPlayer.h"
#include "episode/StructureEpisode.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyCapturer.h"
#include "lobby/LobbyUI.h"
#include "lobby/LobbyUIPlace.h"
#include "lobby/NewTaskAlarm.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/AnimationWaits.h"
#include "runtime/animation/Animator.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/Camera.h"
#include "runtime/render3d/SkinnedMeshRenderer.h"
#include "runtime/tween/Tweens.h"
#include "tables/TableManager.h"
#include "ui/CommonEffect.h"
#include "ui/EffectManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

namespace {

// GetSlotName indexes this list by the distance from Hat, so its order has to follow the enum from
// Hat to Bag. The names are also looked up as children of the clothes object, so renaming one here
// breaks that lookup.
constexpr std::string_view kSlotNames[] = {"Hat", "Face", "Ear", "Necklace", "Top", "Bottom", "OnePiece", "Coat", "Shoes", "Bracelet", "Bag"};
constexpr const char* kInvisible = "invisible";
constexpr const char* kCompleteCharacterState = "FX_CompleteCharacter";

bool IsSlot(E_VestoraWay eWay) { return eWay >= E_VestoraWay::Hat && eWay <= E_VestoraWay::Bag; }
// UNWEAR and the eleven slots: what a done task of the episode leaves on the character.
bool IsWornWay(int way) { return way >= static_cast<int>(E_VestoraWay::UNWEAR) && way <= static_cast<int>(E_VestoraWay::Bag); }

// T decides what comes back: the transform itself, its game object, or a component on that object.
// A null root or an unknown path gives an empty handle, not an error.
template <class T>
rt::Handle<T> Find(rt::Transform* root, std::string_view path) {
    rt::Transform* t = root ? root->Find(path) : nullptr;
    if constexpr (std::is_same_v<T, rt::Transform>) return rt::Handle<T>(t);
    else if constexpr (std::is_same_v<T, rt::GameObject>) return rt::Handle<T>(t ? t->gameObject() : nullptr);
    else return rt::Handle<T>(t ? t->gameObject()->template GetComponent<T>() : nullptr);
}

void SetActive(const rt::Handle<rt::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

StructureEpisode* CurrentEpisode() { return Lobby::HasInstance() ? Lobby::Instance()->currentEpisode() : nullptr; }

int PropWay(const std::string& strTaskId) {
    const Table_episode_propRow* row = TableManager::HasInstance() ? TableManager::Instance()->Getepisode_propRow(strTaskId) : nullptr;
    return row ? row->vestora_way : -1;
}

}  // namespace

std::string CharacterManager::GetClothesName(std::string_view strEpisode) { return "clothes_" + std::string(strEpisode); }

std::string_view CharacterManager::GetSlotName(E_VestoraWay eWay) {
    if (!IsSlot(eWay)) return {};
    return kSlotNames[static_cast<int>(eWay) - static_cast<int>(E_VestoraWay::Hat)];
}

// Lookups fill only the handles that are still empty, so a reference set in the scene wins over
// the name. The start pose has to be recorded here, before anything moves the character, because
// the wear position and later resets are worked out from it.
void CharacterManager::BrimAwake() {
    // The scene's references, found by the names the character's template gives them.
    rt::Transform* root = transform();
    if (!transCharacterDefault) transCharacterDefault = Find<rt::Transform>(root, "Character");
    if (!charAnimation) charAnimation = Find<CharacterAnimation>(root, "Character");
    if (!transRootBone) transRootBone = Find<rt::Transform>(root, "Character/Hips");
    if (!transCharacterParts) transCharacterParts = Find<rt::Transform>(root, "Character/Parts");
    if (!goTowel) goTowel = Find<rt::GameObject>(root, "Character/Towel");
    if (!_goSlipper) _goSlipper = Find<rt::GameObject>(root, "Character/Slipper");
    if (!transTasks) transTasks = Find<rt::Transform>(root, "DressRoom");
    if (!transBackground) transBackground = Find<rt::Transform>(root, "DressRoom/Background");
    if (!camera) camera = Find<rt::Camera>(root, "DressRoom/DressRoomCamera");
    if (!pinContainer) pinContainer = Find<TaskWorePinContainer>(root, "DressRoom/Canvas/Pins");
    if (!_characterDragger) _characterDragger = Find<CharacterDragger>(root, "DressRoom/Canvas/DragArea");
    if (!characterTask) characterTask = Find<CharacterTask>(root, "CharacterTask");
    if (!goStage) goStage = Find<rt::GameObject>(root, "Stage");
    if (!aniCompleteCharacterEffect) aniCompleteCharacterEffect = Find<rt::Animator>(root, "CompleteEffect");

    SetActiveTasks(false);
    if (transCharacterDefault) {
        _vecStartPosition = transCharacterDefault->localPosition();
        _quatStartRotation = transCharacterDefault->localRotation();
        _vecStartScale = transCharacterDefault->localScale();
    }
    if (transBackground) _vecBackgroundStart = transBackground->localPosition();
    // Only y changes: a start of (0, 1, 0) gives a wear position of (0, 1.37, 0). ShowDressRoom
    // relies on x staying the same to tell this position from one in the house.
    _vecWearPosition = _vecStartPosition + rt::Vec3{0, POSITION_Y, 0};
    _vecBackgroundWear = _vecBackgroundStart + rt::Vec3{0, POSITION_Y, 0};
    _goEpisodeClothes.Reset();
    _nClothesEpisode = -1;
    _bLoadingClothes = false;
    const rt::Handle<CharacterManager> self(this);
    if (pinContainer) pinContainer->delegateClickButton = [self](const WorePinInfo& info) {
        if (self) self->OnClickPin(info);
    };
    if (lobbyCapturer) lobbyCapturer->Hide();
    SetActive(goStage, false);
    // Only direct children count as body parts. Wear matches them by name against what a worn item
    // hides.
    _listCharacterParts.clear();
    if (transCharacterParts)
        for (rt::Transform* part : transCharacterParts->children())
            if (part) _listCharacterParts.emplace_back(part);
    SetActive(goTowel, false);
    SetActive(_goSlipper, false);
    // This also enables dragging and shows the rotate buttons, through SetCharacter.
    if (_characterDragger) _characterDragger->SetCharacter(transCharacterDefault.Get());
}

void CharacterManager::Show() { gameObject()->SetActive(true); }

void CharacterManager::Hide() { gameObject()->SetActive(false); }

void CharacterManager::SetActiveTasks(bool bOn) {
    if (transTasks) transTasks->gameObject()->SetActive(bOn);
}

bool CharacterManager::isDressRoom() const { return transTasks && transTasks->gameObject()->activeSelf(); }

void CharacterManager::TurnOnCharacterParts() {
    for (const auto& part : _listCharacterParts)
        if (part) part->gameObject()->SetActive(true);
}

// Makes a clothes mesh follow the character's skeleton, so that body animation moves the clothes
// too. The mesh's own root is read before the rebind, which may replace it.
void CharacterManager::ChangeBones(rt::SkinnedMeshRenderer& mesh, rt::Transform* rootBone) {
    if (!mesh.rootBone || !rootBone) return;
    rt::Transform* ownRoot = mesh.rootBone.Get();
    // Each bone keeps its place in the list, so an empty entry cannot shift the others.
    mesh.RebindBones(rootBone);
    // A mesh that already used the target skeleton must not switch it off, since the character's
    // own bones are in there.
    if (ownRoot != rootBone) ownRoot->gameObject()->SetActive(false);
}

// Episodes up to kContentClothesEpisodes are instantiated by the asset loader; later ones are
// parsed from a text asset in a bundle and built here. Episode 2 loads "clothes_002" the first
// way, episode 4 loads "clothes_004" the second. The members _goEpisodeClothes and
// _nClothesEpisode change only on success, so after a failure the next wear tries to load again.
rt::Task<bool> CharacterManager::LoadClothes(int nEpisode) {
    const rt::Handle<CharacterManager> self(this);
    const std::string name = GetClothesName(Format("{0:D3}", nEpisode));
    _bLoadingClothes = true;
    rt::Handle<rt::GameObject> instance;
    if (nEpisode > kContentClothesEpisodes) {
        AssetBundleResourceAssets* bundles = AssetBundleManager::Instance()->resourceAssets();
        const std::shared_ptr<TextAsset> asset = bundles ? bundles->GetAssetFromAssetBundle<TextAsset>(name, true, true) : nullptr;
        const std::optional<ClothesDesc> desc = asset ? ParseClothesJson(asset->text, name) : std::nullopt;
        if (desc && transCharacterDefault) instance = BuildClothesInstance(*desc, transCharacterDefault.Get());
    } else {
        instance = co_await rt::AssetLoader::Current().InstantiateAsync(name, transCharacterDefault.Get());
        // The manager can be destroyed during the await, and no member may be touched after that.
        if (!self) co_return false;
    }
    _bLoadingClothes = false;
    if (!instance) {
        Debug::LogError(Format("CharacterManager: the clothes {0} could not be loaded", name));
        co_return false;
    }
    _goEpisodeClothes = instance;
    _nClothesEpisode = nEpisode;
    co_return true;
}

rt::Task<void> CharacterManager::WearClothes(int nEpisode, E_VestoraWay eWay, int nIndex) {
    // Queued behind the wear asked for before, so wears finish in the order they were asked.
    const rt::Task<void> previous = _lastWear;
    const rt::Handle<CharacterManager> self(this);
    // The lambda captures nothing and takes all it needs as parameters, because a coroutine copies
    // its parameters into its frame, while captures would die with the temporary lambda. If A is
    // running when B and C are asked for, B awaits A and C awaits B.
    _lastWear = [](rt::Task<void> before, rt::Handle<CharacterManager> manager, int episode, E_VestoraWay way, int index) -> rt::Task<void> {
        if (before.IsValid()) co_await before;
        if (manager) co_await manager->Wear(episode, way, index);
    }(previous, self, nEpisode, eWay, nIndex);
    return _lastWear;
}

// Does one wear: load if needed, switch the slot's item, work out the hidden body parts again,
// then update pin, towel and slippers. Clothes that are already loaded are used whatever nEpisode
// says. Other slots keep their items, so successive wears build up an outfit.
rt::Task<void> CharacterManager::Wear(int nEpisode, E_VestoraWay eWay, int nIndex) {
    const rt::Handle<CharacterManager> self(this);
    if (!_goEpisodeClothes) {
        const bool loaded = co_await LoadClothes(nEpisode);
        if (!self) co_return;
        if (loaded) {
            for (rt::SkinnedMeshRenderer* mesh : _goEpisodeClothes->GetComponentsInChildren<rt::SkinnedMeshRenderer>(true))
                ChangeBones(*mesh, transRootBone.Get());
            // Fresh clothes start with their slots off, so only slots asked for later show. The
            // root bone object sits beside the slots and is not one of them, so it is left alone.
            if (eWay != E_VestoraWay::WEAR_ALL)
                for (rt::Transform* slot : _goEpisodeClothes->transform()->children())
                    if (slot->gameObject()->name() != character_rig::kRootBone) slot->gameObject()->SetActive(false);
        }
    }
    // Ways that are not a slot end here with the full body, towel and slippers, and get no pin.
    if (!IsSlot(eWay)) {
        TurnOnCharacterParts();
        SetActive(goTowel, true);
        SetActive(_goSlipper, true);
        co_return;
    }
    if (_goEpisodeClothes) {
        const std::string item = Format("{0}", nIndex);
        if (rt::Transform* slot = _goEpisodeClothes->transform()->Find(GetSlotName(eWay))) {
            slot->gameObject()->SetActive(true);
            // Items are matched by their exact name: index 2 switches on the child "2" and its
            // siblings off, and index -1 looks for a child called "-1". With no such child the
            // slot stays empty.
            for (rt::Transform* child : slot->children()) child->gameObject()->SetActive(child->gameObject()->name() == item);
        }
        // Hiding starts afresh from the full body and goes through each active slot, not just the
        // one changed. Otherwise a part hidden by the item just replaced would stay hidden, or one
        // still covered by another slot would come back.
        TurnOnCharacterParts();
        for (rt::Transform* slot : _goEpisodeClothes->transform()->children()) {
            if (!slot->gameObject()->activeSelf() || slot->gameObject()->name() == character_rig::kRootBone) continue;
            for (rt::Transform* child : slot->children()) {
                if (!child->gameObject()->activeSelf()) continue;
                // Only the first worn item of a slot says what it hides.
                if (rt::Transform* invisible = child->Find(kInvisible))
                    for (rt::Transform* hidden : invisible->children())
                        for (const auto& part : _listCharacterParts)
                            if (part && part->gameObject()->name() == hidden->gameObject()->name()) part->gameObject()->SetActive(false);
                break;
            }
        }
    }
    AddWornPin(eWay);
    SetActive(goTowel, false);
    // The towel goes with the first item of whatever slot, but the slippers stay until shoes are
    // put on.
    if (eWay == E_VestoraWay::Shoes) SetActive(_goSlipper, false);
}

// Goes through the current episode's rows and adds a pin for the first one that has this way and
// is done, so one call adds at most one pin. Without such a task the item is worn but has no pin.
void CharacterManager::AddWornPin(E_VestoraWay eWay) {
    if (!pinContainer || !TableManager::HasInstance()) return;
    UserData& user = UserData::Instance();
    // Only a task done in the episode shown can be changed from its pin.
    for (const Table_episode_propRow* row : TableManager::Instance()->Getepisode_prop()->GetEpisodeRowList(user.episode)) {
        if (row->vestora_way != static_cast<int>(eWay)) continue;
        if (!user.taskData().GetDoneTask(user.episode, row->id)) continue;
        pinContainer->AddPin(row->id, static_cast<E_SlotType>(row->slot_type), eWay);
        return;
    }
}

rt::Task<void> CharacterManager::WearDoneTaskClothes(int nEpisode) {
    const rt::Handle<CharacterManager> self(this);
    // A copy: the wears may record more while they run.
    const DoneTaskDic done = UserData::Instance().taskData().GetDoneTaskDic(nEpisode);
    for (const auto& [id, task] : done) {
        const int way = PropWay(task.id);
        if (!IsWornWay(way)) continue;
        // Each wear is awaited before the next is asked for, and the manager is checked in between
        // because it may be gone by then.
        co_await WearClothes(nEpisode, static_cast<E_VestoraWay>(way), task.selectNumber);
        if (!self) co_return;
    }
}

// Chooses between three outfits: the current episode's own, the starting clothes, or those of the
// episode before the highest. With highestEpisode at 3 and no clothes task done in the current
// episode, the done tasks of episode 2 are worn.
rt::Task<void> CharacterManager::SetInitClothes() {
    const rt::Handle<CharacterManager> self(this);
    UserData& user = UserData::Instance();
    bool wornHere = false;
    // A done UNWEAR counts as well, so an outfit taken off in this episode does not come back from
    // the previous one.
    for (const auto& [id, task] : user.taskData().GetDoneTaskDic(user.episode))
        if (IsWornWay(PropWay(task.id))) wornHere = true;
    // Releasing comes before the wears because Wear would reuse the old object, and because it
    // clears the pins that the wears then add again.
    ReleaseClothesInstance(user.episode - 1);
    if (wornHere) {
        co_await WearDoneTaskClothes(user.episode);
    } else if (user.commonData().highestEpisode == 1) {
        for (E_VestoraWay way : {E_VestoraWay::Top, E_VestoraWay::Bottom, E_VestoraWay::Shoes}) {
            co_await WearClothes(0, way, -1);
            if (!self) co_return;
        }
    } else {
        co_await WearDoneTaskClothes(user.commonData().highestEpisode - 1);
    }
}

void CharacterManager::ReleaseClothesInstance(int nEpisode) {
    if (_goEpisodeClothes) {
        if (EffectManager::HasInstance() && EffectManager::Instance()->common()) EffectManager::Instance()->common()->InstallTaskToWorld({0, 0, 0});
        // Released the way it was loaded, whatever episode the caller names.
        const int episode = _nClothesEpisode >= 0 ? _nClothesEpisode : nEpisode;
        if (episode <= kContentClothesEpisodes) {
            rt::AssetLoader::Current().Release(_goEpisodeClothes.Get());
        } else {
            if (AssetBundleResourceAssets* bundles = AssetBundleManager::Instance()->resourceAssets())
                bundles->UnloadAsset(GetClothesName(Format("{0:D3}", episode)));
            rt::Destroy(_goEpisodeClothes.Get());
        }
        // An empty handle is what makes the next Wear load again.
        _goEpisodeClothes.Reset();
        _nClothesEpisode = -1;
    }
    if (pinContainer) pinContainer->ClearPinList();
}

// Both moves take the same time, so the character and its background arrive together.
void CharacterManager::TweenTo(rt::Vec3 character, rt::Vec3 background) {
    if (transCharacterDefault) rt::Tweens::LocalMove(transCharacterDefault.Get(), character, DURATION);
    if (transBackground) rt::Tweens::LocalMove(transBackground.Get(), background, DURATION);
}

void CharacterManager::MoveToWearPosition() { TweenTo(_vecWearPosition, _vecBackgroundWear); }

// Opens a clothes task: records it as the ongoing one, hides the pins and raises the character to
// the wear position. The pins come back in OnExecuteTask, which characterTask receives as its
// callback.
void CharacterManager::ExecuteTask(const std::string& strTaskId, int nChoiceIndex, StructureTask::E_State eState) {
    if (Lobby::HasInstance() && Lobby::Instance()->newTaskAlarm) Lobby::Instance()->newTaskAlarm->ClearTask();
    UserData::Instance().currentOngoingTask.Set(strTaskId, nChoiceIndex);
    const rt::Handle<CharacterManager> self(this);
    if (characterTask) characterTask->Execute(strTaskId, eState, [self] {
        if (self) self->OnExecuteTask();
    });
    if (pinContainer) pinContainer->Hide();
    if (charAnimation) charAnimation->Play(CharacterAnimation::E_State::IDLE, false);
    MoveToWearPosition();
}

// The shared end of a clothes task, reached from the task's callback, from Unwear and from
// WearCancel.
void CharacterManager::OnExecuteTask() {
    if (StructureEpisode* episode = CurrentEpisode()) episode->CompleteExecuteTask();
    if (Lobby::HasInstance() && Lobby::Instance()->lobbyUI)
        if (LobbyUIPlace* place = Lobby::Instance()->lobbyUI->GetUI<LobbyUIPlace>()) place->Select(LobbyUIPlace::E_Type::DRESS_UP);
    if (pinContainer) pinContainer->ShowPin();
}

void CharacterManager::OnClickPin(const WorePinInfo& info) {
    if (pinContainer) pinContainer->Hide();
    if (Lobby::HasInstance()) Lobby::Instance()->SetUIView(Lobby::E_View::NONE);
    UserData& user = UserData::Instance();
    const DoneTask* done = user.taskData().GetDoneTask(user.episode, info.taskId);
    if (!done) {
        Debug::LogError(Format("CharacterManager: the pin of task {0} has no done task in episode {1}", info.taskId, user.episode));
        // The pins were hidden at the top, so leaving early has to show them again.
        if (pinContainer) pinContainer->ShowPin();
        return;
    }
    ExecuteTask(done->id, done->selectNumber, StructureTask::E_State::CHANGE);
}

void CharacterManager::UnwearClothes(const std::string& strTaskId) { StartRoutine(Unwear(strTaskId)); }

// The id is taken by value because the routine outlives the call that started it, and a reference
// could dangle across the waits.
rt::Routine CharacterManager::Unwear(std::string strTaskId) {
    if (pinContainer) pinContainer->Hide();
    if (_characterDragger) _characterDragger->SetEnableDrag(false);
    co_await rt::WaitForSeconds{kUnwearWaitMs / 1000.0f};
    // The outfit may have hidden body parts, so they are switched back on before it is released;
    // otherwise the body would show gaps.
    TurnOnCharacterParts();
    if (charAnimation) charAnimation->Play(CharacterAnimation::E_State::IDLE, false);
    ReleaseClothesInstance(UserData::Instance().episode - 1);
    SetActive(goTowel, true);
    SetActive(_goSlipper, true);
    // Taking clothes off involves no option, so the choice is recorded as -1.
    UserData::Instance().currentOngoingTask.Set(strTaskId, -1);
    co_await rt::WaitForSeconds{kUnwearWaitMs / 1000.0f};
    OnExecuteTask();
}

void CharacterManager::WearCancel(const std::string& strTaskId) {
    const rt::Handle<CharacterManager> self(this);
    // Nothing awaits this coroutine, so it holds its own handle and its own copy of the id. A task
    // that is not done is logged, but the clean-up below still runs, so the character does not
    // stay at the wear position.
    static_cast<void>([](rt::Handle<CharacterManager> manager, std::string taskId) -> rt::Task<void> {
        UserData& user = UserData::Instance();
        if (const DoneTask* done = user.taskData().GetDoneTask(user.episode, taskId)) {
            // The number is copied out before the await, as the record behind the pointer may
            // change while the wear runs.
            const int selected = done->selectNumber;
            co_await manager->WearClothes(user.episode, static_cast<E_VestoraWay>(user.GetVestoraWay(taskId)), selected);
        } else {
            Debug::LogError(Format("CharacterManager: task {0} was cancelled but is not done", taskId));
        }
        if (!manager) co_return;
        UserData::Instance().currentOngoingTask.Clear();
        manager->TweenTo(manager->_vecStartPosition, manager->_vecBackgroundStart);
        manager->OnExecuteTask();
    }(self, strTaskId));
}

void CharacterManager::InstallTask() { StartRoutine(InstallShow()); }

rt::Routine CharacterManager::InstallShow() {
    if (charAnimation) charAnimation->Play(CharacterAnimation::E_State::CHECK_THE_LOOK, false);
    if (_characterDragger) {
        // Turning back works even with dragging off, but a drag during the show would work against
        // it, so dragging is disabled as well.
        _characterDragger->RotateToDefault();
        _characterDragger->SetEnableDrag(false);
    }
    if (EffectManager::HasInstance() && EffectManager::Instance()->common()) EffectManager::Instance()->common()->InstallTaskToWorld({0, 0, 0});
    // The float divisor keeps the fraction: 3500 / 1000.0f waits 3.5 seconds, where integer
    // division would give 3.
    co_await rt::WaitForSeconds{kInstallShowMs / 1000.0f};
    if (characterTask) characterTask->CheckSequenceQueue();
}

// Runs in order: capture the view, set up the stage behind it, change the scene, play the effect,
// then put the house back. The house is held in a handle and tested again after the waits, because
// the episode may be gone by then.
rt::Routine CharacterManager::ShowCompleteEffect() {
    const rt::Handle<StructureEpisode> house(CurrentEpisode());
    if (!lobbyCapturer && Lobby::HasInstance()) lobbyCapturer = Lobby::Instance()->gameObject()->GetComponentInChildren<LobbyCapturer>(true);
    const rt::Handle<LobbyCapturer> capturer = lobbyCapturer;
    Show();
    if (transCharacterDefault) transCharacterDefault->gameObject()->SetActive(false);
    if (capturer) {
        capturer->Show();
        capturer->Capture();
    }
    // The character stays inactive for one frame after the capture is asked for, and is then
    // switched on in its start pose.
    co_await rt::NextFrame{};
    if (transCharacterDefault) {
        transCharacterDefault->gameObject()->SetActive(true);
        transCharacterDefault->SetLocalPosition(_vecStartPosition);
        transCharacterDefault->SetLocalRotation(_quatStartRotation);
        transCharacterDefault->SetLocalScale(_vecStartScale);
    }
    if (transBackground) transBackground->SetLocalPosition(_vecBackgroundStart);
    if (house) house->Hide();
    SetActive(goStage, true);
    // The effect stays off until the scene change is over, so it does not begin behind the
    // capture.
    if (aniCompleteCharacterEffect) aniCompleteCharacterEffect->gameObject()->SetActive(false);
    if (capturer) co_await capturer->ChangeScene();
    else co_await rt::NextFrame{};
    if (capturer) capturer->Hide();
    if (charAnimation) charAnimation->Play(CharacterAnimation::E_State::HAND_UP, false);
    if (aniCompleteCharacterEffect) {
        aniCompleteCharacterEffect->gameObject()->SetActive(true);
        AnimationPlayer::PlayAnimator(aniCompleteCharacterEffect.Get(), kCompleteCharacterState);
        co_await rt::WaitForState(aniCompleteCharacterEffect.Get(), kCompleteCharacterState);
    }
    if (house) house->Show();
    SetActive(goStage, false);
    // The stage used the start pose, so the character has to be sent back to its place in the
    // house.
    SetCharacterPositionToDefault();
}

void CharacterManager::ShowDressRoom() {
    SetActiveTasks(true);
    if (pinContainer) pinContainer->ShowPin();
    if (_characterDragger) _characterDragger->SetEnableDrag(true);
    if (transCharacterDefault) {
        // Coming down from the wear position it moves; from the house it is placed at once.
        if (std::lround(transCharacterDefault->localPosition().x) == std::lround(_vecStartPosition.x)) {
            TweenTo(_vecStartPosition, _vecBackgroundStart);
        } else {
            transCharacterDefault->SetLocalPosition(_vecStartPosition);
            if (transBackground) transBackground->SetLocalPosition(_vecBackgroundStart);
        }
        transCharacterDefault->SetLocalRotation(_quatStartRotation);
        transCharacterDefault->SetLocalScale(_vecStartScale);
    }
}

void CharacterManager::HideDressRoom() {
    SetActiveTasks(false);
    if (pinContainer) pinContainer->Hide();
    SetCharacterPositionToDefault();
}

// Takes the world position but the local rotation and scale of the episode's marker. Without an
// episode or a marker the character stays where it is, and only the background is reset.
void CharacterManager::SetCharacterPositionToDefault() {
    StructureEpisode* episode = CurrentEpisode();
    if (transCharacterDefault && episode && episode->transCharacterPosition) {
        rt::Transform* marker = episode->transCharacterPosition.Get();
        transCharacterDefault->SetPosition(marker->position());
        transCharacterDefault->SetLocalRotation(marker->localRotation());
        transCharacterDefault->SetLocalScale(marker->localScale());
    }
    if (transBackground) transBackground->SetLocalPosition(_vecBackgroundStart);
}

}  // namespace Brimlet
