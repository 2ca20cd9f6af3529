// Holds the mesh that the object's MeshRenderer draws.
#pragma once

#include "runtime/Component.h"
#include "runtime/render3d/Mesh.h"

namespace rt {

class MeshFilter : public Component {
public:
    MeshRef mesh;  ///< shared; none draws nothing
};

}  // namespace rt
