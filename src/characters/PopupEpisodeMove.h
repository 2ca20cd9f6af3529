// The episode selector: a carousel of one card per episode and a last coming-soon card. The
// player moves to a reached episode from it, an episode whose bundles are not on the device being
// downloaded first. It opens freely, after an episode is finished (scrolling by itself to the
// next one), or at start-up for an episode that must be downloaded (only the card's button works).
#pragma once

#include <memory>
#include <string>

#include "characters/CharacterTemplates.h"
#include "download/EpisodeBgDownloader.h"
#include "runtime/Color.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "ui/AbstractPopup.h"

namespace rt {
class Animator;
class AssetLoader;
class Button;
class Carousel;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace rt

namespace Brimlet {

class AnywhereClosePopup;
class PopupEpisodeMove;

/// One card of the carousel: card `Index` shows episode `Index` + 1.
class EpisodeMoveScrollItem : public rt::Component {
public:
    rt::Handle<rt::Animator> animator;
    rt::Handle<rt::RawImage> imageScreenshot;
    rt::Handle<rt::GameObject> goLock;
    rt::Handle<rt::Button> buttonMove;
    rt::Handle<rt::Button> buttonInProgress;
    rt::Handle<rt::Image> imageStamp;
    rt::Handle<rt::Image> imageTitleBg;
    rt::Handle<rt::Text> textCity;
    rt::Handle<rt::Text> textCode;
    rt::Handle<rt::Text> textTitle;
    rt::Handle<rt::Text> textContent;
    /// The screenshot's tints: in colour, and grey for a locked episode.
    rt::Color matColor{1, 1, 1, 1};
    rt::Color matGray{0.45f, 0.45f, 0.45f, 1};
    rt::Handle<rt::GameObject> goComingSoon;
    /// The coming-soon card's picture; none shows the screenshot's plain quad.
    rt::TextureId spriteComingSoon;

    int Index = 0;
    rt::Handle<PopupEpisodeMove> context;

    /// Binds the two buttons to OnClickMove.
    void Start() override;
    /// The remembered place is applied again.
    void OnEnable() override;

    void UpdateContent();
    /// The card's place in the carousel, 0 to 1; its look follows it.
    void UpdatePosition(float position);
    void OnClickMove();

    float currentPosition = 0;

private:
    rt::Routine ScreenshotRoutine(int episode);
    rt::RoutineHandle _screenshot;
};

class PopupEpisodeMove : public AbstractPopup {
public:
    static constexpr const char* kShowState = "FX_PopupEpisodeScrollView";
    static constexpr const char* kHideState = "FX_PopupEpisodeScrollViewOut";

    rt::Handle<rt::Button> buttonBack;
    rt::Handle<rt::Button> buttonPrev;
    rt::Handle<rt::Button> buttonNext;
    rt::Handle<rt::GameObject> scrollView;
    /// The carousel; its `draggable` flag is the interaction switch.
    rt::Handle<rt::Carousel> scroller;
    rt::Handle<rt::Animator> aniDisplay;
    rt::Handle<AnywhereClosePopup> closePopup;

    /// The analytics category of the episode downloads started here: "Title", "Episode Select" or empty.
    static inline std::string categoryForEvent;
    /// The pictures of the cards; made anew with each selector.
    static inline std::unique_ptr<EpisodeBgDownloader> bgDownloader;

    void BrimAwake() override;
    void BrimOnDestroy() override;

    /// Opens at `episode` with every control on.
    void ShowDirectly(int episode);
    /// After `episode` is finished: at its card, controls off, then on to the next card.
    void MoveNextEpisode(int episode);
    /// At start-up: `episode` must be downloaded; only its card's button works.
    void ForceDownload(int episode);
    /// Back, previous, next, dragging and the tap-outside close, on or off.
    void SetInteraction(bool bOn);

    void Show() override;
    void Hide() override;
    void AndroidBackButton() override;

    /// The episodes that have cards before the coming-soon one: the server's MAX_STAGE, never
    /// past the episodes the tables hold.
    static int MaxStage();
    int selectedIndex() const;
    bool isHiding() const { return _bHiding; }

private:
    void OnSelectionChanged(int index);
    rt::Routine SelectionCoverRoutine();
    rt::Routine MoveNextRoutine();
    void Select(int episode);
    void RefreshCards();

    bool _bHiding = false;
};

/// The selector's template: "ButtonBack", "ButtonPrev", "ButtonNext" and the carousel
/// "ScrollView" over the tap-outside area "Anywhere"; each card has "Screenshot", "Lock",
/// "ButtonMove", "ButtonInProgress", "Stamp", "TitleBg", the texts and "ComingSoon".
void RegisterPopupEpisodeMoveTemplate(rt::AssetLoader& loader);

/// The templates of this subsystem: the episode selector, the character, the dialogue layer, the
/// portraits, the name popup and the clothes.
inline void RegisterCharacterTemplates(rt::AssetLoader& loader) {
    RegisterCharacterSceneTemplates(loader);
    RegisterPopupEpisodeMoveTemplate(loader);
}

}  // namespace Brimlet
