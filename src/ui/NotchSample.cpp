/*
 * Switches two pictures by comparing the screen's width and height. Start makes the first choice,
 * and Update polls the size so that the pictures are switched again only after a change.
 */
#include "ui/NotchSample.h"

#include "runtime/GameObject.h"
#include "runtime/render/Screen.h"
#include "runtime/ui/RectTransform.h"

namespace Brimlet {

void NotchSample::Start() {
    rectTransform = dynamic_cast<rt::RectTransform*>(transform());
    OnScreenSizeChanged();
}

void NotchSample::Update() {
    if (rt::Screen::width() != width_ || rt::Screen::height() != height_) OnScreenSizeChanged();
}

void NotchSample::OnScreenSizeChanged() {
    width_ = rt::Screen::width();
    height_ = rt::Screen::height();
    if (imgPortrait) imgPortrait->SetActive(width_ < height_);
    if (imgLandscape) imgLandscape->SetActive(width_ >= height_);
}

void NotchSample::Initialize(rt::Transform* parent) {
    transform()->SetParent(parent, true);
    // Set after SetParent, which keeps the world scale by changing the local one.
    transform()->SetLocalScale({1, 1, 1});
    // Empty until Start unless the scene sets it; the offsets then stay as they are.
    if (rectTransform) {
        rectTransform->SetOffsetMin({0, 0});
        rectTransform->SetOffsetMax({0, 0});
    }
}

void NotchSample::Show() { gameObject()->SetActive(true); }
void NotchSample::Hide() { gameObject()->SetActive(false); }

}  // namespace Brimlet
