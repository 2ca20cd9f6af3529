// The interface canvas with the input cover under it, which the game's popups need to show.
#pragma once

#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "ui/PopupTemplates.h"

namespace brimtest {

/// Registers the interface templates, then makes the canvas and its cover.
inline void CreatePopupCanvas(rt::AssetLoader& loader) {
    Brimlet::RegisterUiTemplates(loader);
    rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
    canvas->gameObject()->AddComponent<rt::Canvas>();
    canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
    loader.Instantiate("CoverManager", canvas);
}

}  // namespace brimtest
