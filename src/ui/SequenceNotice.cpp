#include "ui/SequenceNotice.h"

#include <utility>

namespace Brimlet {

void SequenceNotice::ShowBySequence() {
    if (auto run = std::exchange(onComplete, nullptr)) run();
}

}  // namespace Brimlet
