/*
 * Opens the popups the asset bundle manager asks for and carries the player's answer back through
 * callbacks. Each Show call finishes later, in Then, so the lambdas hold copies of their
 * arguments. A popup handle that arrives empty is handled there, so a waiting caller still gets
 * its answer.
 */
#include "download/ResourceDownloadUi.h"

#include <utility>

#include "download/PopupResourceDownload.h"
#include "foundation/Debug.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"

namespace Brimlet {

void ResourceDownloadUi::ShowDownloadPopup(std::uint64_t size, AssetBundleManager::E_Type eType,
                                           const std::string& strCategoryForEvent,
                                           AssetBundleManager::DownloadComplete onComplete) {
    PopupManager::Instance()->Show<PopupResourceDownload>().Then(
        [size, eType, strCategoryForEvent, onComplete](rt::Handle<PopupResourceDownload> popup) {
            if (!popup) {
                // Nothing can fetch the bundles: the caller must not go on as if they were there.
                Debug::LogError("The download popup did not load");
                if (onComplete) onComplete(false);
                return;
            }
            // The popup reports completion alone, so true is passed from here and false comes from
            // the load failure above.
            popup->SetData(size, eType, strCategoryForEvent, [onComplete] {
                if (onComplete) onComplete(true);
            });
        });
}

// No SetData follows, so this call passes on no size, kind or callback.
void ResourceDownloadUi::ShowDownloadPopupAgain() { (void)PopupManager::Instance()->Show<PopupResourceDownload>(); }

void ResourceDownloadUi::ShowDownloading() {
    PopupManager::Instance()->Show<PopupCommon>().Then([](rt::Handle<PopupCommon> box) {
        if (box) box->OneButton(AssetBundleManager::kDownloadingText);
    });
}

void ResourceDownloadUi::ShowCheckFailed(std::function<void()> onCancel, std::function<void()> onRetry) {
    PopupManager::Instance()->Show<PopupCommon>().Then([onCancel, onRetry](rt::Handle<PopupCommon> box) {
        if (!box) {
            // Without the box nobody can pick retry, so the check ends as cancelled.
            if (onCancel) onCancel();
            return;
        }
        box->TwoButtonWithStringtable("15", onCancel, onRetry);
    });
}

void ResourceDownloadUi::Install() {
    static ResourceDownloadUi ui;
    // The manager keeps a plain pointer, so the object is static and outlives every popup.
    AssetBundleManager::downloadUi = &ui;
}

void RegisterDownloadTemplates(rt::AssetLoader& loader) { RegisterPopupResourceDownloadTemplate(loader); }

}  // namespace Brimlet
