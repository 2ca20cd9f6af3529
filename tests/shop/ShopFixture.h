// The player's stores of the user-data fixture, plus the interface the shop stands on: the
// templates of the popup framework and of the shop, an interface canvas with the input cover and
// the goods bar, and the loaded flying effects.
#pragma once

#include <string_view>

#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/render/DrawList.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "shop/ShopTemplates.h"
#include "shop/TopGoodsUI.h"
#include "ui/CoverManager.h"
#include "ui/EffectManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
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
        rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
        canvas->gameObject()->AddComponent<rt::Canvas>();
        canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
        engine().assets().Instantiate("CoverManager", canvas);
        engine().assets().Instantiate("TopGoodsUI", canvas);
        Brimlet::EffectManager::Instance()->CreateCommonEffect([] {});
        AdvanceFrames(3);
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

    /// Taps the drawn object of that name; false when nothing of that name is drawn.
    bool TapObject(std::string_view name) {
        const rt::DrawCommand* drawn = engine().graphics().drawList().FindObject(name);
        if (!drawn) return false;
        backend().Tap(drawn->bounds.center());
        return true;
    }

    static bool CoverUp() { return Brimlet::CoverManager::IsShowInHierarchy(); }
};

}  // namespace brimtest
