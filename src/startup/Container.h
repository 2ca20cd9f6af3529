// The root of the scene "Container", loaded for the whole run: it starts the title screen and
// then the lobby, answers the back key once per frame, reacts to the app's focus, pause and quit
// by phase, and reloads the whole game on a reconnect.
#pragma once

#include "foundation/SingletonForGameObject.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "foundation/BrimSDK.h"
#include "startup/InitScreen.h"

namespace rt {
class AssetLoader;
class Camera;
class GameObject;
}  // namespace rt

namespace Brimlet {


class Container : public SingletonForGameObject<Container> {
public:
    rt::Handle<rt::GameObject> goContainerBindingList;
    /// The camera of the interface layer.
    rt::Handle<rt::Camera> uiCamera;
    /// The title screen; empty once it is gone after the start.
    rt::Handle<InitScreen> initScreen;

    /// Creation step: shows the title screen.
    void BrimAwake() override;
    /// Starts the start routine.
    void Start() override;
    void OnDestroy() override;
    /// Each frame: the back key.
    void Update() override;

    void OnClickInitScreenStart();
    void OnSequenceNotice();
    void DelegateApplicationFocus(BrimSDK::E_Application e);
    /// Tears the running game down and loads the container scene anew.
    void Reconnect();

private:
    rt::Routine StartRoutine();
    rt::Routine QuitQuestion();
    rt::Routine EpisodeMove();
    rt::Routine ReconnectRoutine();
    void BackKey();

    rt::EventToken applicationToken_;
};

/// The container scene's template "Container": the interface canvas and camera, the input
/// cover and the title screen.
void RegisterContainerTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
