// Base of everything drawn. A world renderer is drawn by every camera that sees its layer,
// sorted by sorting layer, then order, then distance; a screen renderer (an overlay canvas) is
// drawn on top of all cameras, in its sorting order.
#pragma once

#include <string>

#include "runtime/Component.h"

namespace rt {

class DrawContext;

class Renderer : public Component {
public:
    enum class Space { World, Screen };

    /// Adds this renderer's triangles to the pass being built.
    virtual void Draw(DrawContext& context) = 0;
    virtual Space space() const { return Space::World; }

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    void OnEnable() final;
    void OnDisable() final;

protected:
    // Called from OnEnable and OnDisable, which renderers keep for their registration.
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

private:
    friend class Graphics;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    uint64_t sequence_ = 0;  // registration order, the last tie-break
    int32_t slot_ = -1;      // place in the graphics' list while enabled
};

}  // namespace rt
