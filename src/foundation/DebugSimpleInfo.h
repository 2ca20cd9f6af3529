// An optional line across the top of the screen with the server, platform, version and user id,
// shown only where a scene places it. ExceptionHandler is the empty component scenes carry.
#pragma once

#include <string>

#include "foundation/SingletonForGameObject.h"
#include "runtime/Object.h"

namespace rt {
class Text;
}

namespace Brimlet {

class DebugSimpleInfo : public SingletonForGameObject<DebugSimpleInfo> {
public:
    void SetServer(std::string strServer_) { _strServer = std::move(strServer_); }
    void SetUID(std::string strUID_) { _strUID = std::move(strUID_); }
    void SetActive(bool bActive_) { _bShowDebugGUI = bActive_; }
    void Reset() { _strUID.clear(); }

    /// The label's text as it is drawn.
    std::string Line() const;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::string _strServer;
    bool _bShowDebugGUI = true;
    std::string _strUID;
    rt::Handle<rt::Text> label_;
};

class ExceptionHandler : public rt::Component {};

}  // namespace Brimlet
