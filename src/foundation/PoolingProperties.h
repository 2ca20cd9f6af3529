// Carried by pooled objects; it marks nothing and changes nothing.
#pragma once

#include "runtime/Component.h"

namespace Brimlet {

class PoolingProperties : public rt::Component {};

}  // namespace Brimlet
