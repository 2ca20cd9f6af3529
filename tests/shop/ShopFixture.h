// The player's stores of the user-data fixture, plus the interface the shop stands on: the
// templates of the popup framework and of the shop, an interface canvas with the input cover and
// the goods bar, and the loaded flying effects.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/render/DrawList.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/TapCheck.h"
#include "shop/AbstractReward.h"
#include "shop/PopupReward.h"
#include "shop/ShopTemplates.h"
#include "shop/TopGoodsUI.h"
#include "tables/LocalizationManager.h"
#include "tables/TableManager.h"
#include "ui/CoverManager.h"
#include "ui/EffectManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "ui/ScreenCanvas.h"
#include "userdata/UserDataFixture.h"

namespace brimtest {

class ShopFixture : public UserDataFixture {
protected:
    void SetUp() override {
        UserDataFixture::SetUp();
        StartInterface();
    }

    /// As a start of the app: records opened, the canvas, the cover, the bar and the effects.
    void StartInterface() {
        Brimlet::UserData::Instance().Initialize();
        Brimlet::RegisterUiTemplates(engine().assets());
        Brimlet::RegisterShopTemplates(engine().assets());
        // The effects' own canvas, listed before the popups' one as the container does.
        engine().assets().Instantiate("EffectManager");
        rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
        Brimlet::AddScreenCanvas(canvas->gameObject(), Brimlet::kPopupsSortingOrder);
        canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
        engine().assets().Instantiate("CoverManager", canvas);
        engine().assets().Instantiate("TopGoodsUI", canvas);
        Brimlet::EffectManager::Instance()->CreateCommonEffect([] {});
        AdvanceFrames(3);
    }

    /// The shop tables of the tests: jewels, a pack, the starter pack and the folded order.
    void LoadShopTables() {
        WriteTable("shop_list",
                   "1,350001,1,100,0,1,0,1,0.99,j1\n"
                   "2,350002,\"1,3,4\",\"50,1000,2\",0,2,2,1,4.99,p2\n"
                   "3,350003,1,550,10,1,1,1,4.99,j3\n"
                   "4,350004,3,500,0,1,0,1,1.99,c4\n"
                   "5,350005,1,1200,20,1,0,1,9.99,j5\n"
                   "13,350013,\"1,3,11\",\"300,2000,3600\",70,3,0,1,2.99,s13\n");
        WriteTable("shop_list_order", "1,0,49.99,\"2,1,3,4,5\"\n");
        Brimlet::LocalizationManager::NewInstance();
        Brimlet::LocalizationManager::Instance().SetCurrentLanuage(Brimlet::LocalizationManager::ENGLISH);
        Brimlet::TableManager::Instance()->LoadAllData(nullptr);
    }
    /// Writes content/tables/<name>.csv: two header lines, then `rows`.
    void WriteTable(const std::string& name, const std::string& rows) {
        const std::filesystem::path file = dataDir() / "content" / "tables" / (name + ".csv");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << "id\nheader\n" << rows;
    }

    /// The app stops without saving anything and starts again on the same folder.
    void Kill() {
        Relaunch();
        StartInterface();
        Brimlet::UserData::Instance().statistics().RestoreReward();
    }

    /// Opens the popup of class T through the registry and gives it once shown.
    template <class T>
    rt::Handle<T> Open() {
        auto task = Brimlet::PopupManager::Instance()->Show<T>();
        for (int i = 0; i < 10 && !task.IsDone(); ++i) AdvanceFrames(1);
        rt::Handle<T> popup;
        task.Then([&](rt::Handle<T> p) { popup = p; });
        AdvanceFrames(1);
        return popup;
    }

    /// The loaded popup of class T, or none.
    template <class T>
    rt::Handle<T> Loaded() {
        for (const auto& entry : Brimlet::PopupManager::Instance()->popups())
            if (auto* popup = dynamic_cast<T*>(entry.second.Get())) return rt::Handle<T>(popup);
        return {};
    }

    /// Taps the drawn object of that name; false when nothing of that name is drawn.
    bool TapObject(std::string_view name) {
        const rt::DrawCommand* drawn = engine().graphics().drawList().FindObject(name);
        if (!drawn) return false;
        backend().Tap(drawn->bounds.center());
        return true;
    }

    static bool CoverUp() { return Brimlet::CoverManager::IsShowInHierarchy(); }

    /// One step of receiving the rewards as a player does: presses the reward's receive button,
    /// or the box's open button before it, when a tap reaches one now; false when none does.
    bool TapReward(Brimlet::PopupReward& popup) {
        Brimlet::AbstractReward* view = popup.currentReward();
        if (!view || popup.isReceiving()) return false;
        for (rt::Button* button : {view->buttonToLobby.Get(), view->buttonToOpen.Get()})
            if (button && rt::CheckTap(*button).pressable) return Press(button);
        return false;
    }
    /// Taps the rewards in, waiting for each button to come; false when receiving never began.
    bool ReceiveByTap(Brimlet::PopupReward& popup, int frames = 60 * 10) {
        for (int i = 0; i < frames && !popup.isReceiving(); ++i)
            if (!TapReward(popup)) AdvanceFrames(1);
        EXPECT_TRUE(popup.isReceiving()) << "no tap reached the reward's buttons";
        return popup.isReceiving();
    }
};

}  // namespace brimtest
