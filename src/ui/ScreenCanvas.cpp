/*
 * Adds a canvas to the given object and sets it up for the 1080 by 1920 layout; only the sorting
 * order varies.
 */
#include "ui/ScreenCanvas.h"

#include "runtime/GameObject.h"
#include "runtime/ui/Canvas.h"

namespace Brimlet {

rt::Canvas* AddScreenCanvas(rt::GameObject* go, int sortingOrder) {
    rt::Canvas* canvas = go->AddComponent<rt::Canvas>();
    canvas->scaleMode = rt::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1080, 1920};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

}  // namespace Brimlet
