// A control that raises onClick when a pointer that went down on it comes up on it.
#pragma once

#include "runtime/Event.h"
#include "runtime/ui/Selectable.h"

namespace rt {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace rt
