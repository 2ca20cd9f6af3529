// The popup that tells the player how much must be fetched, starts the download of the resource
// bundles the last check listed and shows its progress. A failure asks to try again; only the
// manual kind can be closed before the end, and its download goes on behind it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleResourceAssets.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class AssetLoader;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace rt

namespace Brimlet {

class AnywhereClosePopup;

class PopupResourceDownload : public AnimatorPopup {
public:
    using E_Type = AssetBundleManager::E_Type;
    /// The string-table rows of the per-cent label and of the failure message.
    static constexpr const char* kPercentLabelId = "12";
    static constexpr const char* kFailId = "6";

    rt::Handle<rt::Button> buttonX;
    rt::Handle<rt::Button> buttonDownload;
    rt::Handle<rt::GameObject> goDownloadGauge;
    rt::Handle<rt::Text> textDownloadSizeInNotice;
    rt::Handle<rt::Text> textDownloadedSizeInDownload;
    rt::Handle<rt::Text> textPercent;
    rt::Handle<rt::Image> imageGauge;
    rt::Handle<AnywhereClosePopup> anywhereClose;

    /// Binds the widgets and buttons; the back key is not delivered to this popup.
    void BrimAwake() override;
    /// The animated show; remembers whether its download had already started.
    void Show() override;
    /// The notice of `nDownloadTotalSize` bytes, before the download starts.
    void SetData(std::uint64_t nDownloadTotalSize, E_Type eType, std::string strCategoryForEvent,
                 std::function<void()> onCompleteDownload);
    void OnClickDownload();
    void OnClickX();
    /// Starts, or starts again, the download of the listed bundles.
    void StartDownload();
    void OnDownloadProgress(std::uint64_t nDownloadedBytes, std::uint64_t nTotalBytes, std::uint64_t nAllBytes,
                            int nCurrentCount, int nTotalCount);
    void OnDownloadComplete();
    void OnDownloadFail(AssetBundleResourceAssets::E_FailReason eFailReason);
    /// Only the manual kind hides; the others stay until their download ends.
    void AndroidBackButton() override;
    /// One second, then the close animation.
    void HideAsync();

    /// Bytes in megabytes with one decimal: 1572864 gives "1.5".
    static std::string GetMegaBytes(std::uint64_t nBytes);

    E_Type type() const { return eType; }
    const std::string& beforeForEvent() const { return _strBeforeForEvent; }

private:
    rt::Routine HideAfter(float seconds);

    std::uint64_t _nTotalBytes = 0;
    E_Type eType = E_Type::PATCH;
    std::function<void()> onCompleteDownload;
    std::string strCategoryForEvent;
    std::string _strBeforeForEvent = "NO";
    float _nStartTime = 0;
};

/// The popup's template: the board with "TextNotice", "ButtonDownload", "ButtonX" and the gauge
/// group "Gauge" ("Fill", "TextSize", "TextPercent"), over the tap-outside button "Anywhere".
void RegisterPopupResourceDownloadTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
