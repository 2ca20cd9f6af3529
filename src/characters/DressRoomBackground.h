// The dress room's backdrop: when it starts it scales itself to fill the dress-room camera's
// view, with a margin, at the depth the camera stands from the character's plane.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace rt {
class Camera;
class MeshRenderer;
}  // namespace rt

namespace Brimlet {

class DressRoomBackground : public rt::Component {
public:
    /// How much wider and taller than the view the backdrop is.
    static constexpr float MARGIN_X = 1.5f;
    static constexpr float MARGIN_Y = 1.3f;

    rt::Handle<rt::MeshRenderer> sr;
    /// The dress room's camera; the character manager's when none is set.
    rt::Handle<rt::Camera> camera;

    // Called in this order, on the main thread.
    void Start() override;  ///< scales to the view
};

}  // namespace Brimlet
