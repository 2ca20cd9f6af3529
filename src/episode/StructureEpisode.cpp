/*
 * Runs an episode of the house, from filling it with tasks to the closing replay and reward.
 * SetInitTasks places done tasks first and waiting ones after; ExecuteTask and ChangeTask start
 * one task, which reports back to CompleteExecuteTask. That method records the task in one save
 * and decides what follows. _listSpawnTaskId marks tasks spawned or still loading, and
 * _dicSpawnTask holds their objects. The ongoing task's id passes between these steps through the
 * user data. Callbacks test a handle to the episode, because it may be destroyed while they are
 * pending.
 */
#include "episode/StructureEpisode.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "episode/EpisodePeers.h"
#include "episode/StructureCameraWalking.h"
#include "episode/StructureTaskTypeBase.h"
#include "episode/TaskInstalledPinContainer.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyTutorialManager.h"
#include "lobby/LobbyUIBlueprint.h"
#include "lobby/LobbyUIButtons.h"
#include "lobby/LobbyUIDownload.h"
#include "lobby/LobbyUILevelBall.h"
#include "lobby/LobbyUIPlace.h"
#include "lobby/NewTaskAlarm.h"
#include "lobby/PopupRateUs.h"
#include "ui/GoodsIcon.h"
#include "ui/SceneTransitionManagerRenew.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/Camera.h"
#include "runtime/render3d/CameraMath.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "ui/ScreenCanvas.h"
#include "services/ADManager.h"
#include "services/AppEventManager.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "ui/ScreenCanvas.h"
#include "userdata/GameConfig.h"
#include "userdata/RewardGoods.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

constexpr float kWideAspect = 16.0f / 9.0f;
constexpr rt::Vec3 kLazyWalkOffset{1, 0.4f, 0};
constexpr float kChangePlaceOffset = 0.3f;
constexpr float kChangePlaceSeconds = 0.1f;
constexpr float kReplayEndSeconds = 0.5f;
constexpr float kWhiteFlashSeconds = 0.2f;
// When the time scale has exactly this value at the end of the replay, CompleteEpisodeEffect
// leaves out the character's effect.
constexpr float kSkipTimeScale = 50;
constexpr int kFirstEpisode = 1;

std::string EpisodeText(int nEpisode) { return Format("{0:D3}", nEpisode); }

// Reads a string of digits: "012" gives 12, while an empty string or one with another character
// gives 0. The test on n runs before each digit is added, so a long string returns 0 long before n
// could overflow.
int SlotNumber(const std::string& strSlot) {
    int n = 0;
    for (char c : strSlot) {
        if (c < '0' || c > '9' || n > 1000) return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

void SetLobbyView(Lobby::E_View view) {
    if (Lobby::HasInstance()) Lobby::Instance()->SetUIView(view);
}

// A task without a template of its own: an option root with the before-state and each option,
// so that it shows and records like any other.
rt::GameObject* BuildPlainTask(const std::string& strName, const std::string& strTaskId, rt::Transform* parent) {
    rt::GameObject* go = rt::GameObject::Create(strName, parent);
    rt::GameObject* options = rt::GameObject::Create("Options", go->transform());
    // Slot types outside 1 to 4 are clamped, so at least one option is counted. A CHANGE task with
    // three slots gets the children -1, 1, 2 and 3.
    const int slots = std::clamp(UserData::Instance().GetSlotType(strTaskId), 1, 4);
    const int way = UserData::Instance().GetVestoraWay(strTaskId);
    // An ADD task has nothing there beforehand, so it gets no -1 child; a REMOVE task leaves
    // nothing behind, so it gets no numbered ones.
    if (way != static_cast<int>(E_VestoraWay::ADD)) rt::GameObject::Create("-1", options->transform());
    if (way != static_cast<int>(E_VestoraWay::REMOVE))
        for (int n = 1; n <= slots; ++n) rt::GameObject::Create(Format("{0}", n), options->transform());
    StructureTask* task = go->AddComponent<StructureTask>();
    task->transTask = options->transform();
    task->cameraWalking = go->AddComponent<StructureCameraWalking>();
    // Called after transTask and cameraWalking are set, so that the awake finds both.
    task->BrimAwake();
    return go;
}

}  // namespace

std::string StructureEpisode::GetEpisodeToString(int nEpisode) { return Format("Episode{0:D3}", nEpisode); }
std::string StructureEpisode::GetClothesToString(int nEpisode) { return Format("Clothes{0:D3}", nEpisode); }

std::string StructureEpisode::GetTaskTemplateName(bool bSpecial, const std::string& strTaskId, const std::string& strHead) {
    // A special id loses its first three characters: head sp_Task and id abc001 give sp_Task_001.
    // The size test is needed because substr(3) throws on a shorter string.
    const std::string id = bSpecial && strTaskId.size() >= 3 ? strTaskId.substr(3) : strTaskId;
    return strHead + "_" + id;
}

std::string StructureEpisode::GetTaskIconSpriteName(const std::string& strTaskId, int nChoice) { return Format("task_{0}_{1}", strTaskId, nChoice); }

std::string StructureEpisode::GetSpecialTaskIconSpriteName(int nEpisode, int nSlot) {
    return Format("task_{0:D3}_sp_{1:D2}", nEpisode, nSlot);
}

// Goes from world to screen to the canvas's own coordinates and writes the result as the target's
// local position, so the target's parent must share the canvas's space, as a direct child does.
rt::Vec2 StructureEpisode::WorldToScreenLocalPosition(rt::RectTransform& target, rt::RectTransform& canvas, const rt::Camera& camera,
                                                      rt::Vec3 vecWorld) {
    const rt::Vec3 screen = camera.WorldToScreenPoint(vecWorld);
    const rt::Camera* uiCamera = InterfaceCamera::Get();
    rt::Vec2 local{};
    canvas.ScreenPointToLocal({screen.x, screen.y}, uiCamera, local);
    target.SetLocalPosition({local.x, local.y, 0});
    return local;
}

void StructureEpisode::Initialize() {
    // Runs once only. A second pass would widen the field of view again and could take a camera in
    // the middle of a walk as the original pose.
    if (_bInitialized) return;
    _bInitialized = true;
    if (!episodeCamera) episodeCamera = gameObject()->GetComponentInChildren<rt::Camera>(true);
    if (!interior) interior = gameObject()->GetComponentInChildren<StructureTaskTypeInterior>(true);
    // An episode without an interior gets an empty one, which gives InstallTask a parent for its
    // tasks.
    if (!interior) {
        rt::GameObject* go = rt::GameObject::Create("Interior", transform());
        rt::GameObject* tasks = rt::GameObject::Create("Tasks", go->transform());
        interior = go->AddComponent<StructureTaskTypeInterior>();
        interior->transTasks = tasks->transform();
    }
    if (!pinContainer) {
        // Laid out as the lobby's interface is, so the pins keep its sizes and free strips.
        rt::RectTransform* canvas = rt::RectTransform::Create("PinCanvas", transform());
        AddScreenCanvas(canvas->gameObject());
        rt::RectTransform* pins = rt::RectTransform::Create("PinContainer", canvas);
        pins->SetAnchors({0, 0}, {1, 1});
        pins->SetSizeDelta({0, 0});
        pinContainer = pins->gameObject()->AddComponent<TaskInstalledPinContainer>();
    }
    pinContainer->structureEpisode = this;
    if (episodeCamera) {
        rt::Transform* cam = episodeCamera->transform();
        // Every lazy walk starts from this pose and returns to it, so it has to be read before
        // anything moves the camera.
        _vecOriginalCameraPosition = cam->position();
        _vecOriginalCameraRotation = cam->rotation();
        // Screens narrower than 16:9 get a wider field of view: a square one multiplies it by
        // about 1.78. The max with 1 keeps wide screens from narrowing it.
        if (GameConfig::ScreenWidth > 0 && GameConfig::ScreenHeight > 0)
            episodeCamera->fieldOfView *= std::max(1.0f, kWideAspect / (GameConfig::ScreenWidth / GameConfig::ScreenHeight));
    }
}

bool StructureEpisode::IsNewEpisode(int nEpisode) {
    TaskData& taskData = UserData::Instance().taskData();
    if (taskData.IsNeedNewEpisode(nEpisode)) return true;
    taskData.GetDoneTaskDic(nEpisode);
    return false;
}

rt::Task<bool> StructureEpisode::SetInitTasks(int nEpisode) {
    const rt::Handle<StructureEpisode> self(this);
    UserData& user = UserData::Instance();
    if (IsNewEpisode(nEpisode)) {
        // Fresh records come first, because the installs below read the done tasks from them.
        user.taskData().SetNewEpisode(nEpisode);
        user.specialTaskData().SetNewEpisode(nEpisode);
        const std::string text = EpisodeText(nEpisode);
        const bool bNarrative = !TableManager::Instance()->Getepisode_narrative()->GetRowByEpisode(text).empty();
        if (bNarrative) {
            // The script is not awaited, so the house fills while it plays. The start script
            // follows from the narrative's callback, or starts directly when the episode has no
            // narrative rows.
            EpisodePeers::PlayScript(text, ScriptUI::E_Type::NARRATIVE, [self, nEpisode] {
                if (self) self->StartEpisodeScript(nEpisode);
            });
        } else {
            StartEpisodeScript(nEpisode);
        }
    }
    // Done tasks go before waiting ones: SetInitDisplayTasks skips ids already spawned, so in the
    // reverse order a done prop would stand there in its waiting state.
    co_await InstallDoneTask(user.taskData(), "Task");
    // The episode may be destroyed during an await, so the handle is tested before any member is
    // touched again. False tells the caller that the set-up was cut short.
    if (!self) co_return false;
    co_await InstallDoneTask(user.specialTaskData(), "sp_Task");
    if (!self) co_return false;
    co_await SetInitDisplayTasks(nEpisode);
    if (!self) co_return false;
    co_await EpisodePeers::SetInitClothes();
    if (!self) co_return false;
    LobbyUIPlace* place = EpisodePeers::LobbyElement<LobbyUIPlace>();
    if (place) place->Select(LobbyUIPlace::E_Type::MAIN);
    if (pinContainer) pinContainer->Hide();
    if (place) place->CheckAvaliable();
    if (LobbyUILevelBall* ball = EpisodePeers::LobbyElement<LobbyUILevelBall>()) ball->CheckBonusLevel();
    if (LobbyUITasks* taskButton = EpisodePeers::LobbyElement<LobbyUITasks>()) taskButton->CheckValid();
    if (LobbyUIDownload* download = EpisodePeers::LobbyElement<LobbyUIDownload>()) download->CheckDownload();
    co_return true;
}

void StructureEpisode::StartEpisodeScript(int nEpisode) {
    UserData::Instance().taskData().RecordStartEpisode(nEpisode);
    AppEventManager::INITIAL_LAUNCH_FUNNEL_EPISODE(Format("{0} Episode Start", nEpisode));
    const rt::Handle<StructureEpisode> self(this);
    auto afterStart = [self] {
        AppEventManager::INITIAL_LAUNCH_FUNNEL_1("05. First Cutscene Ended");
        AppEventManager::INITIAL_LAUNCH_FUNNEL_OBJ_1("05. First Cutscene Ended");
        AppEventManager::InitialBrimAppEvent(4);
        if (self) self->StartRoutine(self->ShowHomeAfterFrame());
    };
    if (UserData::Instance().episode == kFirstEpisode) {
        SoundManager::Instance()->lobby().sfx().Play(E_LobbySFX::jd_tutorial_room_enter);
        // The first episode waits a second over a black screen before its script. The lambda
        // captures nothing; the host, text and callback are parameters, so they live in the
        // coroutine's frame across both waits.
        StartRoutine([](rt::Handle<StructureEpisode> host, std::string text, std::function<void()> then) -> rt::Routine {
            const rt::Handle<rt::GameObject> black = co_await rt::AssetLoader::Current().InstantiateAsync("NarrativeLobbyBlackBg");
            co_await rt::WaitForSeconds{1.0f};
            if (black) rt::Destroy(black.Get());
            if (host) EpisodePeers::PlayScript(text, ScriptUI::E_Type::START_EPISODE, then);
        }(self, EpisodeText(nEpisode), afterStart));
        return;
    }
    EpisodePeers::PlayScript(EpisodeText(nEpisode), ScriptUI::E_Type::START_EPISODE, afterStart);
}

rt::Routine StructureEpisode::ShowHomeAfterFrame() {
    // The home view and the blueprint come a frame after the script's end callback, not inside it.
    co_await rt::NextFrame{};
    SetLobbyView(Lobby::E_View::HOME);
    // The blueprint's off button then starts the lobby tutorials.
    if (LobbyUIBlueprint* blueprint = EpisodePeers::LobbyElement<LobbyUIBlueprint>()) blueprint->ShowBlueprint();
}

rt::Task<void> StructureEpisode::InstallDoneTask(ITaskData& taskData, std::string strHead) {
    const rt::Handle<StructureEpisode> self(this);
    UserData& user = UserData::Instance();
    // A copy: installing may touch the records.
    const DoneTaskDic done = taskData.GetDoneTaskDic(user.episode);
    for (const auto& [key, task] : done) {
        if (!self) co_return;
        // Ids already spawned are skipped, so a second call does not put the same prop in the
        // house twice.
        if (std::find(_listSpawnTaskId.begin(), _listSpawnTaskId.end(), task.id) != _listSpawnTaskId.end()) continue;
        // Ways above 9 are clothes, which the character wears; they have no object in the house.
        if (user.GetVestoraWay(task.id) > 9) continue;
        co_await InstallTask(task.id, GetTaskTemplateName(StructureTask::IsSpecialTask(task.id), task.id, strHead),
                             StructureTask::E_State::INSTALLED, nullptr);
    }
}

rt::Task<void> StructureEpisode::SetInitDisplayTasks(int nEpisode) {
    const rt::Handle<StructureEpisode> self(this);
    for (const Table_episode_propRow* row : TableManager::Instance()->Getepisode_prop()->GetEpisodeRowList(nEpisode)) {
        if (!self) co_return;
        const bool spawned = std::find(_listSpawnTaskId.begin(), _listSpawnTaskId.end(), row->id) != _listSpawnTaskId.end();
        // Tasks with a way above CHANGE get no waiting object here; ExecuteTask installs one when
        // it finds none.
        if (!spawned && row->vestora_way <= static_cast<int>(E_VestoraWay::CHANGE))
            co_await InstallTask(row->id, "Task_" + row->id, StructureTask::E_State::WAIT, nullptr);
    }
}

// The strings are taken by value because ExecuteTask starts this without awaiting it, and
// references to its arguments could end before the load does.
rt::Task<void> StructureEpisode::InstallTask(std::string strTaskId, std::string strTemplateName, StructureTask::E_State eState,
                                             std::function<void()> onComplete) {
    // A reveal task has no prop; ExecuteTask answers it with the closing replay instead.
    if (StructureTask::IsRevealTask(strTaskId)) co_return;
    const rt::Handle<StructureEpisode> self(this);
    // Marked before the load, so a check of the list made while the load is pending already counts
    // this task as spawned.
    _listSpawnTaskId.push_back(strTaskId);
    rt::Transform* parent = interior && interior->transTasks ? interior->transTasks.Get() : transform();
    rt::GameObject* go = nullptr;
    rt::AssetLoader& loader = rt::AssetLoader::Current();
    if (loader.HasTemplate(strTemplateName)) {
        const rt::Handle<rt::GameObject> loaded = co_await loader.InstantiateAsync(strTemplateName, parent);
        if (!self) co_return;
        go = loaded.Get();
    }
    StructureTask* task = go ? go->GetComponent<StructureTask>() : nullptr;
    if (!task) {
        if (go) {
            Debug::LogError(Format("The template {0} has no task", strTemplateName));
            rt::Destroy(go);
        }
        // Reached when no template exists, when loading gave nothing and when the loaded object
        // had no task, so the lines below can rely on a task.
        task = BuildPlainTask(strTemplateName, strTaskId, parent)->GetComponent<StructureTask>();
    }
    // Entered before Execute, because a completion looks the task up through GetStructureTask.
    _dicSpawnTask.emplace_back(strTaskId, task);
    task->gameObject()->SetActive(true);
    task->Execute(strTaskId, eState, std::move(onComplete));
    // Tasks already done get their pin here. One that is just being played gets it in
    // CompleteExecuteTask, when its option is known.
    if (eState == StructureTask::E_State::INSTALLED && pinContainer && task)
        pinContainer->AddPin(strTaskId, task->GetCenterPositionWithSpecial());
}

StructureTask* StructureEpisode::GetStructureTask(const std::string& strTaskId) const {
    // Compares the id the task itself reports, not the stored key, and passes over objects that
    // have been destroyed. The result is null when nothing matches, so callers must test it.
    for (const auto& [id, task] : _dicSpawnTask)
        if (task && task->taskId() == strTaskId) return task.Get();
    return nullptr;
}

bool StructureEpisode::activeBlueprint() const {
    return interior && interior->goBlueprint && interior->goBlueprint->activeInHierarchy();
}

void StructureEpisode::SetActiveBlueprint(bool b) {
    if (b) {
        if (interior) interior->Blueprint(true);
        Show();
        EpisodePeers::HideCharacter();
        LazyCameraWalking(E_LazyWalkingType::BLUEPRINT);
        return;
    }
    if (interior) interior->Blueprint(false);
    // Ends the loop in LazyWalk, which puts the camera back when it next runs.
    _eLazyWalkingType = E_LazyWalkingType::NONE;
    // Switching the blueprint on showed the house, but in the dress room the house is not wanted,
    // so it is hidden again.
    if (EpisodePeers::IsCharacterInDressRoom()) Hide();
}

void StructureEpisode::LazyCameraWalking(E_LazyWalkingType eType) {
    // Set before the routine starts: LazyWalk leaves its loop as soon as it reads NONE here.
    _eLazyWalkingType = eType;
    StartRoutine(LazyWalk(eType));
}

rt::Routine StructureEpisode::LazyWalk(E_LazyWalkingType eType) {
    if (!episodeCamera) co_return;
    float seconds = 0;
    if (eType == E_LazyWalkingType::BLUEPRINT) {
        seconds = kBlueprintWalkSeconds;
    } else if (eType == E_LazyWalkingType::DONE_EPISODE) {
        UserData& user = UserData::Instance();
        // The replay waits DONE_EPISODE_SHOW_DELAY before each prop, so the walk is given that
        // time for each done task, normal and special together: 20 done tasks give 20 delays.
        const size_t done = user.taskData().GetDoneTaskDic(user.episode).size() + user.specialTaskData().GetDoneTaskDic(user.episode).size();
        seconds = DONE_EPISODE_SHOW_DELAY * static_cast<float>(done);
    }
    rt::Transform* cam = episodeCamera->transform();
    const rt::Vec3 start = _vecOriginalCameraPosition;
    // The camera drifts from start + (1, 0.4, 0) to start - (1, 0.4, 0), so it passes the original
    // position halfway.
    cam->SetPosition(start + kLazyWalkOffset);
    rt::TweenHandle moveX = rt::Tweens::MoveX(cam, start.x - kLazyWalkOffset.x, seconds);
    rt::TweenHandle moveY = rt::Tweens::MoveY(cam, start.y - kLazyWalkOffset.y, seconds);
    // Turns the camera to the look-at point frame by frame. The end of the tweens does not end the
    // loop; only NONE in _eLazyWalkingType does.
    while (true) {
        if (transLookAtPosition) rt::LookAt(*cam, transLookAtPosition->position());
        if (_eLazyWalkingType == E_LazyWalkingType::NONE) break;
        co_await rt::NextFrame{};
    }
    // Both tweens are stopped before the position is restored; one still running would carry the
    // camera away again.
    moveX.Kill();
    moveY.Kill();
    cam->SetPosition(start);
    cam->SetLocalRotation(_vecOriginalCameraRotation);
}

void StructureEpisode::ChangePlaceCameraEffect() {
    if (!episodeCamera) return;
    rt::Transform* cam = episodeCamera->transform();
    // Two yoyo loops go 0.3 along z and back, 0.1 seconds each way.
    rt::Tweens::MoveZ(cam, _vecOriginalCameraPosition.z + kChangePlaceOffset, kChangePlaceSeconds).SetLoops(2, rt::LoopMode::Yoyo);
}

void StructureEpisode::ExecuteTask(const std::string& strTaskId, const std::string& strTaskHeadString, const std::string& strSlot) {
    UserData& user = UserData::Instance();
    // The option is -1 until one is chosen. CompleteExecuteTask takes the id from here and treats
    // an empty entry as nothing to record.
    user.currentOngoingTask.Set(strTaskId, -1);
    const bool bSpecial = StructureTask::IsSpecialTask(strTaskId);
    // Normal slots count from 100 and special ones from 129, so slot 02 is logged as 102 or as
    // 131.
    if (user.episode == kFirstEpisode)
        AppEventManager::INITIAL_LAUNCH_FUNNEL_OBJ_1(Format("{0}. Cutscene Started {1}", SlotNumber(strSlot) + (bSpecial ? 129 : 100), strSlot));
    if (StructureTask::IsRevealTask(strTaskId)) {
        ShowCompleteEpisodeEffect(true);
        return;
    }
    const rt::Handle<StructureEpisode> self(this);
    auto complete = [self] {
        if (self) self->CompleteExecuteTask();
    };
    // A task that already stands in the house is played in place; otherwise it is loaded now and
    // starts when the load ends.
    if (StructureTask* task = GetStructureTask(strTaskId)) {
        task->Execute(strTaskId, StructureTask::E_State::PROGRESSIVE, complete);
        return;
    }
    (void)InstallTask(strTaskId, GetTaskTemplateName(bSpecial, strTaskId, strTaskHeadString), StructureTask::E_State::PROGRESSIVE,
                      complete);
}

bool StructureEpisode::ChangeTask(const std::string& strTaskId) {
    UserData& user = UserData::Instance();
    const DoneTask* done = user.GetTaskData(strTaskId).GetDoneTask(user.episode, strTaskId);
    StructureTask* task = GetStructureTask(strTaskId);
    // Tested before the character, the alarm or the ongoing task is touched, so a false result
    // leaves them as they were.
    if (!done || !task) return false;
    EpisodePeers::HideCharacter();
    if (Lobby::HasInstance() && Lobby::Instance()->newTaskAlarm) Lobby::Instance()->newTaskAlarm->ClearTask();
    // Unlike ExecuteTask, a change begins from the option recorded earlier.
    user.currentOngoingTask.Set(strTaskId, done->selectNumber);
    const rt::Handle<StructureEpisode> self(this);
    task->Execute(strTaskId, StructureTask::E_State::CHANGE, [self] {
        if (self) self->CompleteExecuteTask();
    });
    return true;
}

// Writes the ongoing task into its record. When bFirstCompletion is false the task was done
// before, so the new option is saved without opening tasks or setting the episode's reward aside a
// second time.
void StructureEpisode::RecordCompletion(ITaskData& record, bool bSpecial, bool bFirstCompletion) {
    UserData& user = UserData::Instance();
    const int episode = user.episode;
    const std::string id = user.currentOngoingTask.id;
    // The task, what it opens, the coins it confirms and, for the episode's last task, the
    // episode's reward (pending until it lands in its popup) are written in one save.
    user.HoldSaves();
    // Must come before IsDoneEpisode is asked below, so that this task counts towards the
    // episode's end.
    record.SetDoneTask(episode, user.currentOngoingTask);
    record.RemoveCurrentTask(id);
    // Only a normal task opens others, and only the first time it is completed.
    if (bFirstCompletion && !bSpecial) {
        // The tasks this one opens are written with it: opened later, a kill in between would
        // leave them closed for good.
        NewTaskAlarm* alarm = Lobby::HasInstance() ? Lobby::Instance()->newTaskAlarm.Get() : nullptr;
        if (alarm) {
            alarm->CheckNewTask();
        } else {
            user.taskData().AddNewTask(episode, id);
            user.specialTaskData().AddNewTask(episode, id);
        }
    }
    if (bFirstCompletion && !bSpecial && user.taskData().IsDoneEpisode(episode)) {
        const Table_reward_listRow* row = TableManager::Instance()->Getreward_listRow(kEpisodeClearReward);
        // When the reward row is missing, an empty list is backed up.
        user.statistics().BackupReward(row ? ValidRewardGoods(row->reward_type, row->reward_value, kEpisodeClearReward)
                                           : std::vector<RewardInfo>{});
        user.upgradeQuestData().SetCompleteDoneData(episode, E_UpgradeQuestType::EPISODE_CLEAR);
    }
    user.commonData().RemoveConsumed(E_Goods::COIN);
    user.SaveAllToLocal();
    // The hold ends after the full save, so the changes above are not written one at a time.
    user.ReleaseSaves();
}

void StructureEpisode::CompleteExecuteTask() {
    UserData& user = UserData::Instance();
    SetLobbyView(Lobby::E_View::HOME);
    LobbyUIPlace* place = EpisodePeers::LobbyElement<LobbyUIPlace>();
    // Without an ongoing task there is nothing to record; the state is saved and the view returns
    // home.
    if (!user.currentOngoingTask.IsExist()) {
        user.SaveAllToLocal();
        if (place) place->Select();
        return;
    }
    const int episode = user.episode;
    const std::string id = user.currentOngoingTask.id;
    const bool bSpecial = StructureTask::IsSpecialTask(id);
    ITaskData& record = user.GetTaskData(id);
    // Read before RecordCompletion: afterwards the task has a done record in either case, and a
    // change could not be told from a first completion.
    const bool bChange = record.GetDoneTask(episode, id) != nullptr;
    // Read before the task is recorded: recording it is what completes the group.
    const bool groupEnding = user.taskData().IsDoneCurrentGroup(episode);
    // Kept from before the recording, so it names the group this task belongs to even if
    // currentGroup moves on.
    const int group = user.taskData().currentGroup;

    RecordCompletion(record, bSpecial, !bChange);
    if (place) place->Select(LobbyUIPlace::E_Type::MAIN);
    // The pin goes to the centre for the option just chosen, which may differ from the earlier one
    // after a change.
    if (StructureTask* task = GetStructureTask(id); task && pinContainer)
        pinContainer->AddPin(id, task->GetCenterPositionWithSpecial(user.currentOngoingTask.selectNumber));

    // A change ends here: no install event, no tutorial and no rating popup, since those belong to
    // a first completion.
    if (bChange) {
        user.currentOngoingTask.Clear();
        EpisodePeers::PlayCharacterAnimation(CharacterAnimation::E_State::HAND_UP);
        EpisodePeers::SaveToServer();
        return;
    }
    if (LobbyUIDownload* download = EpisodePeers::LobbyElement<LobbyUIDownload>()) download->CheckDownload();
    if (LobbyUITasks* taskButton = EpisodePeers::LobbyElement<LobbyUITasks>()) taskButton->CheckValid();
    user.idForCompleteAni = id;
    // The episode's last task leads from the end script to the reward popup, then the ad, then the
    // home view. The server save does not wait for that chain.
    if (!bSpecial && user.taskData().IsDoneEpisode(episode)) {
        const rt::Handle<StructureEpisode> self(this);
        EpisodePeers::PlayScript(EpisodeText(episode), ScriptUI::E_Type::END_EPISODE, [self] {
            if (self) self->ShowCompleteEpisodeReward();
        });
        AppEventManager::INITIAL_LAUNCH_FUNNEL_EPISODE(Format("{0} Episode Clear", episode));
        AppEventManager::PROP_INSTALLED();
        EpisodePeers::SaveToServer();
        return;
    }
    if (!bSpecial) {
        if (episode == kFirstEpisode) {
            const std::string slot = StructureTask::GetSlotString(id);
            // Gives the number logged at the start of the same cutscene: slot 02 is 102 again.
            AppEventManager::INITIAL_LAUNCH_FUNNEL_OBJ_1(Format("{0}. Cutscene Ended {1}", SlotNumber(slot) + 100, slot));
        }
        LobbyTutorialManager::CheckAndExecute(LobbyTutorialManager::E_Type::LEVEL_BALL, rt::Vec3{0, 0, -1});
        if (place) place->CheckAvaliable();
        // The rating popup is considered only when this task finished its group, and from group 3
        // on.
        if (groupEnding && group >= 3 && PopupRateUs::IsValidCondition(PopupRateUs::E_CheckType::COMPLETE_GROUP))
            PopupRateUs::ShowPopup();
    } else if (episode == kFirstEpisode) {
        const auto& rows = TableManager::Instance()->Getepisode_special_prop()->GetEpisodeRowList(episode);
        // The first three special tasks are logged as steps 15, 16 and 17; the second one, i = 1,
        // gives "16. Special Task 2 Ended".
        for (size_t i = 0; i < rows.size() && i < 3; ++i) {
            if (rows[i]->id != id) continue;
            const std::string step = Format("{0}. Special Task {1} Ended", 15 + static_cast<int>(i), static_cast<int>(i) + 1);
            AppEventManager::INITIAL_LAUNCH_FUNNEL_1(step);
            AppEventManager::INITIAL_LAUNCH_FUNNEL_OBJ_1(step);
        }
    }
    EpisodePeers::PlayCharacterAnimation(CharacterAnimation::E_State::CLAPPING);
    AppEventManager::PROP_INSTALLED();
    EpisodePeers::SaveToServer();
}

void StructureEpisode::ShowCompleteEpisodeEffect(bool bShowScript) {
    SoundManager::Instance()->lobby().bgm().Play(E_LobbyBGM::jd_final_scene_bgm);
    StartRoutine(CompleteEpisodeEffect(bShowScript));
}

// Replays the episode: the house returns to its start state, the done tasks appear one after
// another, and the character's effect and a white flash close it. With bShowScript a reveal task
// follows and ends in CompleteExecuteTask; without it the lobby's home view returns.
rt::Routine StructureEpisode::CompleteEpisodeEffect(bool bShowScript) {
    const rt::Handle<StructureEpisode> self(this);
    UserData& user = UserData::Instance();
    for (const auto& [id, task] : _dicSpawnTask) {
        if (!task) continue;
        const int way = user.GetVestoraWay(id);
        // Normal tasks with a way from 0 to below ADD go back to their default state. Special ones
        // and the other ways are hidden until InstallTaskAtCompleted activates them.
        if (!task->isSpecialTask() && way >= 0 && way < static_cast<int>(E_VestoraWay::ADD)) {
            task->gameObject()->SetActive(true);
            task->InstallDefault(static_cast<E_VestoraWay>(way));
        } else {
            task->gameObject()->SetActive(false);
        }
    }
    EpisodePeers::HideCharacter();
    AppEventManager::INITIAL_LAUNCH_FUNNEL_1("18. Episode 1 Ended");
    AppEventManager::INITIAL_LAUNCH_FUNNEL_OBJ_1("18. Episode 1 Ended");
    AppEventManager::InitialBrimAppEvent(15);
    LazyCameraWalking(E_LazyWalkingType::DONE_EPISODE);
    const int episode = user.episode;
    std::vector<DoneTask> normal, special;
    // Copied, because the replay runs over many frames and should not depend on the records
    // staying unchanged.
    for (const auto& [key, done] : user.taskData().GetDoneTaskDic(episode)) normal.push_back(done);
    for (const auto& [key, done] : user.specialTaskData().GetDoneTaskDic(episode)) special.push_back(done);
    co_await InstallTaskAtCompleted(std::move(normal));
    co_await InstallTaskAtCompleted(std::move(special));
    co_await rt::WaitForSeconds{kReplayEndSeconds};
    // Ends the camera walk, which otherwise has no end of its own.
    _eLazyWalkingType = E_LazyWalkingType::NONE;

    // Read before the reset, because the scale is the only sign here that the replay was sped up.
    const float scale = rt::Time::timeScale();
    rt::Time::SetTimeScale(1);
    if (scale != kSkipTimeScale) {
        // Shared between the callback and the wait, so a callback that comes after this routine is
        // gone still writes to live memory.
        const auto ended = std::make_shared<bool>(false);
        EpisodePeers::ShowCharacterCompleteEffect([ended] { *ended = true; });
        co_await rt::WaitUntil{[ended] { return *ended; }};
    }
    // Set once more, since the scale may have changed while the character's effect was running.
    rt::Time::SetTimeScale(1);
    if (SceneTransitionManagerRenew::HasInstance()) {
        SceneTransitionManagerRenew::Instance()->ChangeScene(SceneType::E_WHITE_BG, true);
        SceneTransitionManagerRenew::Instance()->ChangeScene(SceneType::E_WHITE_BG, false);
    }
    co_await rt::WaitForSeconds{kWhiteFlashSeconds};
    if (bShowScript) {
        // A reveal object from an earlier replay is removed first, so there is never more than
        // one.
        if (_goReveal) rt::Destroy(_goReveal.Get());
        _goReveal = rt::GameObject::Create("RevealTask", transform());
        StructureTask* reveal = _goReveal->AddComponent<StructureTask>();
        reveal->Execute(user.currentOngoingTask.id, StructureTask::E_State::REVEAL, [self] {
            if (self) self->CompleteExecuteTask();
        });
    } else {
        EpisodePeers::ShowCharacter();
        SetLobbyView(Lobby::E_View::HOME);
    }
    SoundManager::Instance()->lobby().bgm().Play(E_LobbyBGM::qvr_bgm_lobby);
}

rt::Routine StructureEpisode::InstallTaskAtCompleted(std::vector<DoneTask> listDone) {
    for (const DoneTask& done : listDone) {
        StructureTask* task = GetStructureTask(done.id);
        // A done task without an object in the house is passed over before the wait and costs no
        // delay.
        if (!task) continue;
        co_await rt::WaitForSeconds{DONE_EPISODE_SHOW_DELAY};
        // Looked up again because the object may have been destroyed during the wait.
        task = GetStructureTask(done.id);
        if (!task) continue;
        task->gameObject()->SetActive(true);
        task->InstallFinale(done.selectNumber);
    }
}

void StructureEpisode::ShowCompleteEpisodeReward() {
    EpisodePeers::PlayCharacterAnimation(CharacterAnimation::E_State::SPEAKING_END, false);
    const rt::Handle<StructureEpisode> self(this);
    // Called when the player leaves the popup, or directly after the reward is granted without
    // one.
    EpisodePeers::ShowEpisodeReward(kEpisodeClearReward, [self] {
        if (self) self->OnReceiveEpisodeReward();
    });
    // The earnings are logged here without waiting for the popup, and only for goods with an
    // amount above 0.
    if (const Table_reward_listRow* row = TableManager::Instance()->Getreward_listRow(kEpisodeClearReward)) {
        UserData& user = UserData::Instance();
        if (const int jewel = row->GetAmount(GoodsIcon::E_Type::JEWEL); jewel > 0)
            AppEventManager::JEWEL_EARNED("Episode Clear", user.commonData().jewel(), jewel, "");
        if (const int coin = row->GetAmount(GoodsIcon::E_Type::COIN); coin > 0) AppEventManager::COIN_EARNED("Episode Clear", coin);
        if (const int cash = row->GetAmount(GoodsIcon::E_Type::CASH); cash > 0) AppEventManager::CASH_EARNED("Episode Clear", cash);
    }
}

// The ad stands between the reward and the lobby; the home view returns only through its callback.
void StructureEpisode::OnReceiveEpisodeReward() {
    const rt::Handle<StructureEpisode> self(this);
    ADManager::Instance().ShowInterstitialThen(false, "Episode Clear", [self] {
        if (self) self->OnWatchAd();
    });
}

// The last step of an episode: the home view comes first, so the rating popup opens over it.
void StructureEpisode::OnWatchAd() {
    SetLobbyView(Lobby::E_View::HOME);
    if (PopupRateUs::IsValidCondition(PopupRateUs::E_CheckType::COMPLETE_EPISODE)) PopupRateUs::ShowPopup();
}

}  // namespace Brimlet
