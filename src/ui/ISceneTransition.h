// What the scene transitions ask of a scene root.
#pragma once

namespace Brimlet {

class ISceneTransition {
public:
    virtual ~ISceneTransition() = default;
    /// On the scene entered, while the transition still covers the screen.
    virtual void OnSceneReady() = 0;
    /// On the scene being left.
    virtual void EndScene() = 0;
    /// On the scene entered, once the cover has gone.
    virtual void StartScene() = 0;
};

/// The parameters handed to a scene; each scene derives its own.
struct BaseSceneParam {
    virtual ~BaseSceneParam() = default;
};

}  // namespace Brimlet
