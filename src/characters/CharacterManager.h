// The lobby's 3D character: the rigged body, the clothes the player chose in clothes tasks, the
// dress room with its worn-clothes pins, and the character's moves between the house and the
// dress room.
//
// What is worn is rebuilt at every episode set-up from the done tasks; the manager records only
// the ongoing task. Wears run one after another in the order they were asked for, so what shows
// is always the last choice, whatever the loads in between.
#pragma once

#include <string>
#include <string_view>

#include "episode/StructureTask.h"
#include "episode/TaskWorePinContainer.h"
#include "foundation/SingletonForGameObject.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "runtime/Task.h"

namespace rt {
class Animator;
class Camera;
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace rt

namespace Brimlet {

class CharacterAnimation;
class CharacterDragger;
class CharacterTask;
class LobbyCapturer;

class CharacterManager : public SingletonForGameObject<CharacterManager> {
public:
    /// Seconds of every move of the character and the background.
    static constexpr float DURATION = 0.2f;
    /// How far the character and the background rise to the wear position.
    static constexpr float POSITION_Y = 0.37f;
    /// Milliseconds the installed look is shown before the task goes on.
    static constexpr int kInstallShowMs = 3500;
    /// Milliseconds of each of the two waits of taking the clothes off.
    static constexpr int kUnwearWaitMs = 1000;
    /// The episodes whose clothes ship with the game; later ones are in resource bundles.
    static constexpr int kContentClothesEpisodes = 3;

    // Set in the scene.
    rt::Handle<CharacterAnimation> charAnimation;
    rt::Handle<rt::Transform> transCharacterDefault;  ///< moved, turned and scaled; the clothes go under it
    rt::Handle<rt::Transform> transTasks;             ///< the dress room; its active flag is the dress-room state
    rt::Handle<rt::Transform> transRootBone;
    rt::Handle<rt::Camera> camera;
    rt::Handle<TaskWorePinContainer> pinContainer;
    rt::Handle<CharacterTask> characterTask;
    rt::Handle<LobbyCapturer> lobbyCapturer;  ///< the lobby's; found in the lobby when not set
    rt::Handle<rt::GameObject> goStage;
    rt::Handle<rt::Transform> transCharacterParts;
    rt::Handle<rt::GameObject> goTowel;
    rt::Handle<rt::GameObject> _goSlipper;
    rt::Handle<rt::Animator> aniCompleteCharacterEffect;
    rt::Handle<rt::Transform> transBackground;
    rt::Handle<CharacterDragger> _characterDragger;

    // Called in this order, on the main thread.
    /// Records the start and wear positions, collects the body parts, wires the pins and the
    /// dragger.
    void BrimAwake() override;

    void Show();
    void Hide();
    void ShowDressRoom();
    void HideDressRoom();
    bool isDressRoom() const;

    /// Dresses the character at the episode's set-up.
    rt::Task<void> SetInitClothes();
    /// Puts item `nIndex` of slot `eWay` on; UNWEAR and WEAR_ALL show the unclothed body.
    rt::Task<void> WearClothes(int nEpisode, E_VestoraWay eWay, int nIndex);
    /// Puts on the chosen items of the episode's done clothes tasks, in the order they were done.
    rt::Task<void> WearDoneTaskClothes(int nEpisode);
    /// Runs an UNWEAR task: the previous outfit comes off.
    void UnwearClothes(const std::string& strTaskId);
    /// Starts a clothes task (a new one, or a change of a done one from its pin).
    void ExecuteTask(const std::string& strTaskId, int nChoiceIndex, StructureTask::E_State eState);
    /// Puts the done task's item back after a cancelled choice.
    void WearCancel(const std::string& strTaskId);
    /// The install step after an option was applied.
    void InstallTask();
    /// The character's part of the end-of-episode effect.
    rt::Routine ShowCompleteEffect();
    /// Frees the loaded clothes and clears the pins.
    void ReleaseClothesInstance(int nEpisode);

    /// "clothes_" and the episode's three digits.
    static std::string GetClothesName(std::string_view strEpisode);
    /// Rebinds the mesh's bones by name to the skeleton under `rootBone` and retires its own
    /// skeleton; a mesh without a root bone keeps its bones.
    static void ChangeBones(rt::SkinnedMeshRenderer& mesh, rt::Transform* rootBone);
    /// The name of a clothes slot's way ("Hat" … "Bag"); empty for the other ways.
    static std::string_view GetSlotName(E_VestoraWay eWay);
    void TurnOnCharacterParts();
    void MoveToWearPosition();
    void SetCharacterPositionToDefault();
    void SetActiveTasks(bool bOn);
    void OnExecuteTask();
    void OnClickPin(const WorePinInfo& info);

    /// The loaded clothes; none when none is loaded.
    rt::GameObject* clothesInstance() const { return _goEpisodeClothes.Get(); }
    bool isLoadingClothes() const { return _bLoadingClothes; }

private:
    rt::Task<void> Wear(int nEpisode, E_VestoraWay eWay, int nIndex);
    rt::Task<bool> LoadClothes(int nEpisode);
    void AddWornPin(E_VestoraWay eWay);
    void TweenTo(rt::Vec3 character, rt::Vec3 background);
    rt::Routine Unwear(std::string strTaskId);
    rt::Routine InstallShow();

    rt::Handle<rt::GameObject> _goEpisodeClothes;
    int _nClothesEpisode = -1;  // the episode the loaded clothes belong to
    bool _bLoadingClothes = false;
    rt::Task<void> _lastWear;  // the wear that runs last; the next one waits for it
    std::vector<rt::Handle<rt::Transform>> _listCharacterParts;

    rt::Vec3 _vecStartPosition{};
    rt::Quat _quatStartRotation{};
    rt::Vec3 _vecStartScale = rt::Vec3::One();
    rt::Vec3 _vecBackgroundStart{};
    rt::Vec3 _vecWearPosition{};
    rt::Vec3 _vecBackgroundWear{};
};

}  // namespace Brimlet
