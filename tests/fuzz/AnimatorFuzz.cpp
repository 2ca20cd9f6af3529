// Animator files: parameters, clips with their curves, layers, states and transitions.
#include "FuzzTarget.h"
#include "runtime/animation/AnimationJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    (void)rt::ParseAnimatorJson(fuzz::Text(data, size), "fuzz");
    return 0;
}
