/*
 * Checks which clips play when popups open and close, and that a silent popup plays none. The
 * fixture registers one ordinary and one silent popup without animation and loads the sounds.
 * ShowThenHide then opens and closes a popup through PopupManager, collecting the clips started at
 * each end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "sound/SoundFixture.h"
#include "ui/AbstractPopup.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {

class PopupSoundTestLoud : public AbstractPopup {};
class PopupSoundTestSilent : public AbstractPopup {
public:
    void BrimAwake() override { _bSilent = true; }
};

}  // namespace Brimlet

namespace {

using namespace Brimlet;

template <class T>
void RegisterPlainPopup(rt::AssetLoader& loader) {
    RegisterPopupTemplate<T>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot(PopupClassName<T>(), parent);
        root->gameObject()->AddComponent<T>();
        return root->gameObject();
    });
}

class PopupSoundTest : public soundtest::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        rt::AssetLoader& loader = engine().assets();
        RegisterUiTemplates(loader);
        RegisterPlainPopup<PopupSoundTestLoud>(loader);
        RegisterPlainPopup<PopupSoundTestSilent>(loader);
        rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
        canvas->gameObject()->AddComponent<rt::Canvas>();
        canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
        loader.Instantiate("CoverManager", canvas);
        // The sounds have to be loaded before a popup can play them. The clips started so far are
        // then read and dropped, so that a test hears only its own.
        LoadBoth();
        (void)Started();
    }

    // Shows and then hides a popup of class T; gives the clips started at each end.
    template <class T>
    std::vector<std::vector<std::string>> ShowThenHide() {
        (void)PopupManager::Instance()->Show<T>();
        AdvanceFrames(5);
        EXPECT_TRUE(PopupManager::Instance()->IsShow<T>());
        // Each reading of the started clips covers those since the last one, so it must be taken
        // between the show and the hide to keep the two ends apart. Five frames are enough, as
        // these popups have no animation.
        std::vector<std::vector<std::string>> heard{Started()};
        PopupManager::Instance()->Hide<T>();
        AdvanceFrames(5);
        EXPECT_FALSE(PopupManager::Instance()->IsShow<T>());
        heard.push_back(Started());
        return heard;
    }
};

TEST_F(PopupSoundTest, PopupsPopInAndOutUnlessSilent) {
    using Clips = std::vector<std::string>;
    EXPECT_EQ(ShowThenHide<PopupSoundTestLoud>(), (std::vector<Clips>{{"kx_sfx_common_pop_in"}, {"kx_sfx_common_pop_out"}}));
    // Two empty lists, one for each end: the silent flag has to hold for the hide as well as for
    // the show.
    EXPECT_EQ(ShowThenHide<PopupSoundTestSilent>(), (std::vector<Clips>{{}, {}}));
    // A second show of the loaded popup sounds again.
    EXPECT_EQ(ShowThenHide<PopupSoundTestLoud>(), (std::vector<Clips>{{"kx_sfx_common_pop_in"}, {"kx_sfx_common_pop_out"}}));
    EXPECT_TRUE(problems().empty()) << problems().front();
}

}  // namespace
