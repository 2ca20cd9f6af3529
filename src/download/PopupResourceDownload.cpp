/*
 * Runs the download popup from the question to the finished gauge. SetData prepares it for one of
 * its kinds, OnClickDownload swaps the button for the gauge, and StartDownload hands three
 * callbacks to the bundle loader. Progress updates the gauge, completion runs the caller's
 * callback and hides the popup after a second, and failure opens a box whose button starts again.
 * The template at the end builds the objects that BrimAwake looks up by path.
 */
#include "download/PopupResourceDownload.h"

#include <cmath>
#include <utility>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/YieldInstructionCache.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "services/AppEventManager.h"
#include "sound/SoundManager.h"
#include "tables/StringIds.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {
namespace {

// Empty both when the path leads nowhere and when the component is missing, which is why the
// members are checked before use.
template <class T>
rt::Handle<T> Find(const rt::GameObject& root, const char* path) {
    rt::Transform* t = root.transform()->Find(path);
    return t ? rt::Handle<T>(t->gameObject()->GetComponent<T>()) : rt::Handle<T>();
}

void SetText(const rt::Handle<rt::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void SetActive(rt::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

std::string PopupResourceDownload::GetMegaBytes(std::uint64_t nBytes) {
    // 5767168 bytes divide to 5.5 and give "5.5"; the unit is added by the callers.
    const float megaBytes = static_cast<float>(nBytes) / 1024.0f / 1024.0f;
    return Format("{0:0.0}", megaBytes);
}

void PopupResourceDownload::BrimAwake() {
    AnimatorPopup::BrimAwake();
    // Set after the base class has run, so its own setup cannot overwrite the value.
    _bApplyAndroidBackButton = false;
    const rt::GameObject& root = *gameObject();
    // These paths repeat the names given in the template below. A name changed on one side only
    // leaves an empty handle, and that part then silently does nothing.
    buttonX = Find<rt::Button>(root, "Board/ButtonX");
    buttonDownload = Find<rt::Button>(root, "Board/ButtonDownload");
    if (rt::Transform* gauge = root.transform()->Find("Board/Gauge")) goDownloadGauge = gauge->gameObject();
    textDownloadSizeInNotice = Find<rt::Text>(root, "Board/TextNotice");
    textDownloadedSizeInDownload = Find<rt::Text>(root, "Board/Gauge/TextSize");
    textPercent = Find<rt::Text>(root, "Board/Gauge/TextPercent");
    imageGauge = Find<rt::Image>(root, "Board/Gauge/Fill");
    anywhereClose = Find<AnywhereClosePopup>(root, "Anywhere");
    // The click handlers hold this handle instead of a bare pointer, so a click after the popup is
    // destroyed does nothing.
    const rt::Handle<PopupResourceDownload> self(this);
    if (buttonX) buttonX->onClick.Subscribe([self] {
        if (self) self->OnClickX();
    });
    if (buttonDownload) buttonDownload->onClick.Subscribe([self] {
        if (self) self->OnClickDownload();
    });
}

void PopupResourceDownload::Show() {
    AnimatorPopup::Show();
    // Read when shown: the template is built before the tables are loaded.
    SetText(Find<rt::Text>(*gameObject(), "Board/Title"), LocalString(std::string(StringIds::DOWNLOAD_QUESTION)));
    SetText(Find<rt::Text>(*gameObject(), "Board/ButtonDownload/Label"), LocalString("Download_Start"));
    // "NO" while the download button is still offered, "YES" once OnClickDownload has hidden it.
    // It is fixed here, at showing time, and goes out with both button events.
    _strBeforeForEvent = buttonDownload && buttonDownload->gameObject()->activeSelf() ? "NO" : "YES";
}

// Brings the popup back to its state before a download, with the button shown and the gauge hidden
// and empty, so a used popup can serve again. Only the manual kind gets the close button and the
// tap outside.
void PopupResourceDownload::SetData(std::uint64_t nDownloadTotalSize, E_Type eType_, std::string strCategory,
                                    std::function<void()> onComplete) {
    eType = eType_;
    strCategoryForEvent = std::move(strCategory);
    onCompleteDownload = std::move(onComplete);
    const bool manual = eType == E_Type::NEW_EPISODE_MANUALLY;
    if (buttonDownload) SetActive(buttonDownload->gameObject(), true);
    SetActive(goDownloadGauge.Get(), false);
    if (anywhereClose && anywhereClose->buttonAnywhere) anywhereClose->buttonAnywhere->SetInteractable(manual);
    if (buttonX) SetActive(buttonX->gameObject(), manual);
    if (imageGauge) imageGauge->fillAmount = 0;
    SetText(textDownloadSizeInNotice, GetMegaBytes(nDownloadTotalSize) + "MB");
}

void PopupResourceDownload::OnClickDownload() {
    PlayButtonClick();
    // Hidden before the download starts, so a second tap cannot start another one.
    if (buttonDownload) SetActive(buttonDownload->gameObject(), false);
    SetActive(goDownloadGauge.Get(), true);
    StartDownload();
    AppEventManager::DOWNLOAD_POPUP_BUTTON(strCategoryForEvent, "Download", _strBeforeForEvent);
}

void PopupResourceDownload::StartDownload() {
    // A retry after a failure comes through here too: it sends the event again and restarts the
    // clock, so the time reported at the end covers the last attempt only.
    if (!strCategoryForEvent.empty()) AppEventManager::DOWNLOAD_STARTED(strCategoryForEvent);
    _nStartTime = rt::Time::realtimeSinceStartup();
    AssetBundleResourceAssets* loader =
        AssetBundleManager::HasInstance() ? AssetBundleManager::Instance()->resourceAssets() : nullptr;
    // Treated as a failed download, so the player gets the box with the retry and not a gauge that
    // never moves.
    if (!loader) {
        Debug::LogError("PopupResourceDownload: the resource bundles have no loader yet");
        OnDownloadFail(AssetBundleResourceAssets::E_FailReason::RESOURCE_NOT_IN_LIST);
        return;
    }
    // The loader may call back after the popup is gone; each callback checks this handle first.
    const rt::Handle<PopupResourceDownload> self(this);
    loader->Download(
        [self](std::uint64_t received, std::uint64_t size, std::uint64_t all, int current, int count) {
            if (self) self->OnDownloadProgress(received, size, all, current, count);
        },
        [self] {
            if (self) self->OnDownloadComplete();
        },
        [self](AssetBundleResourceAssets::E_FailReason reason) {
            if (self) self->OnDownloadFail(reason);
        });
}

void PopupResourceDownload::OnDownloadProgress(std::uint64_t nDownloadedBytes, std::uint64_t nTotalBytes, std::uint64_t,
                                               int nCurrentCount, int nTotalCount) {
    // Kept for OnDownloadComplete, which is given no sizes.
    _nTotalBytes = nTotalBytes;
    SetText(textDownloadedSizeInDownload, GetMegaBytes(nDownloadedBytes) + "/" + GetMegaBytes(nTotalBytes) + "MB");
    // Without a size from the server the share is unknown: the gauge stays empty until the end.
    const float share = nTotalBytes == 0 ? 0.0f : static_cast<float>(nDownloadedBytes) / static_cast<float>(nTotalBytes);
    if (imageGauge) imageGauge->fillAmount = share;
    // Rounded up, so 1 byte of 300 already reads 1%, and 299 of 300 reads 100% just before the
    // end.
    const int percent = static_cast<int>(std::ceil(share * 100.0f));
    SetText(textPercent, Format("{0} ({1}/{2}) {3}%", LocalString(kPercentLabelId), nCurrentCount, nTotalCount, percent));
}

// Writes the full values itself, so the end state does not depend on a last progress call having
// reached the total.
void PopupResourceDownload::OnDownloadComplete() {
    SetText(textPercent, "100%");
    SetText(textDownloadedSizeInDownload, GetMegaBytes(_nTotalBytes) + "/" + GetMegaBytes(_nTotalBytes) + "MB");
    if (imageGauge) imageGauge->fillAmount = 1;
    // Calls a copy, so the callback may replace or clear the member while it runs. The popup is
    // still on screen at this point.
    if (auto run = onCompleteDownload) run();
    // Returns at once; the popup goes a second later, after the event below has been sent.
    HideAsync();
    AppEventManager::DOWNLOAD_COMPLETED(strCategoryForEvent, rt::Time::realtimeSinceStartup() - _nStartTime);
}

void PopupResourceDownload::OnDownloadFail(AssetBundleResourceAssets::E_FailReason eFailReason) {
    Debug::LogWarning(Format("PopupResourceDownload: the download failed (reason {0})", static_cast<int>(eFailReason)));
    const rt::Handle<PopupResourceDownload> self(this);
    // The box arrives later, by which time this popup may be gone; its button then does nothing.
    // Without a box there is no retry.
    PopupManager::Instance()->Show<PopupCommon>().Then([self](rt::Handle<PopupCommon> box) {
        if (!box) return;
        box->OneButtonWithStringtable(kFailId, [self] {
            // Goes straight to StartDownload, so the gauge stays up and the download button stays
            // hidden.
            if (self) self->StartDownload();
        });
    });
}

void PopupResourceDownload::OnClickX() {
    PlayButtonClick();
    // Only hides the popup and does not stop the loader; HideAsync allows for a download that ends
    // afterwards.
    Hide();
    AppEventManager::DOWNLOAD_POPUP_BUTTON(strCategoryForEvent, "Close", _strBeforeForEvent);
}

void PopupResourceDownload::AndroidBackButton() {
    // For the other kinds the key is swallowed, in line with the missing close button.
    if (eType == E_Type::NEW_EPISODE_MANUALLY) AnimatorPopup::AndroidBackButton();
}

void PopupResourceDownload::HideAsync() {
    // A manual popup closed while its download ran has nothing left to hide.
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(HideAfter(1.0f));
}

rt::Routine PopupResourceDownload::HideAfter(float seconds) {
    co_await YieldInstructionCache::WaitForSeconds(seconds);
    Hide();
}

// Registers the builder of the popup's objects. The names given here are the ones BrimAwake and
// Show search for, so change them together.
void RegisterPopupResourceDownloadTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupResourceDownload>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupResourceDownload", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {500, 440});
        // Behind the board: taps outside it close the manual kind.
        rt::RectTransform* anywhere = rt::RectTransform::Create("Anywhere", root);
        // Anchored to opposite corners with no extra size, the area covers the whole root at
        // whatever size it has.
        anywhere->SetAnchors({0, 0}, {1, 1});
        anywhere->SetSizeDelta({0, 0});
        anywhere->SetSiblingIndex(1);
        // Invisible, but it gives the button a surface that can receive taps.
        anywhere->gameObject()->AddComponent<rt::Image>()->color = {0, 0, 0, 0};
        auto* tapOutside = anywhere->gameObject()->AddComponent<AnywhereClosePopup>();
        tapOutside->buttonAnywhere = anywhere->gameObject()->AddComponent<rt::Button>();

        const rt::Color ink{0.25f, 0.18f, 0.12f, 1};
        // Returns the rect so that a label can be hung under it; the close button needs none, as
        // its sprite is its face.
        auto button = [&](const char* name, const char* sprite, rt::Vec2 size, rt::Vec2 at) {
            rt::RectTransform* rect = rt::RectTransform::Create(name, frame.board);
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(at);
            auto* face = rect->gameObject()->AddComponent<rt::Image>();
            face->sprite = rt::AssetLoader::Current().LoadSprite(sprite);
            // Sliced drawing keeps the sprite's corners undistorted at the different button sizes.
            face->type = rt::Image::Type::Sliced;
            rect->gameObject()->AddComponent<rt::Button>();
            return rect;
        };
        CreateTemplateLabel("Title", frame.board, {440, 80}, {0, 130}, 34, ink);
        CreateTemplateLabel("TextNotice", frame.board, {440, 80}, {0, 30}, 40, ink);
        rt::RectTransform* download = button("ButtonDownload", "ui_button_green", {240, 84}, {0, -140});
        CreateTemplateLabel("Label", download, {220, 60}, {0, 0}, 30, rt::Color::White());
        button("ButtonX", "ui_button_close", {64, 64}, {210, 180});

        rt::RectTransform* gauge = rt::RectTransform::Create("Gauge", frame.board);
        gauge->SetSizeDelta({440, 200});
        gauge->SetAnchoredPosition({0, -60});
        // Starts hidden, as SetData also leaves it; OnClickDownload switches it on.
        gauge->gameObject()->SetActive(false);
        rt::RectTransform* back = rt::RectTransform::Create("Back", gauge);
        back->SetSizeDelta({400, 36});
        back->gameObject()->AddComponent<rt::Image>()->color = {0.55f, 0.50f, 0.45f, 1};
        // Created after "Back" with the same size, so it is drawn over it: a fill of 0.25 colours
        // 100 of the 400 units.
        rt::RectTransform* fill = rt::RectTransform::Create("Fill", gauge);
        fill->SetSizeDelta({400, 36});
        auto* fillImage = fill->gameObject()->AddComponent<rt::Image>();
        fillImage->color = {0.35f, 0.70f, 0.95f, 1};
        fillImage->type = rt::Image::Type::Filled;
        fillImage->fillMethod = rt::Image::FillMethod::Horizontal;
        fillImage->fillAmount = 0;
        CreateTemplateLabel("TextSize", gauge, {440, 40}, {0, 50}, 28, ink);
        CreateTemplateLabel("TextPercent", gauge, {440, 40}, {0, -50}, 28, ink);

        // Added once the tree is complete, because BrimAwake looks up its parts by path and would
        // miss any made later.
        auto* popup = root->gameObject()->AddComponent<PopupResourceDownload>();
        frame.Bind(*popup);
        // Can only be set here, as the tap area was built before the popup component existed.
        tapOutside->popup = rt::Handle<AbstractPopup>(popup);
        return root->gameObject();
    });
}

}  // namespace Brimlet
