/*
 * Gives a graphic its transform as a RectTransform, or null when it is another kind.
 */
#include "runtime/ui/Graphic.h"

#include "runtime/ui/RectTransform.h"

namespace rt {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

}  // namespace rt
