// Skeleton files of our own JSON format: bones, slots, skins and animations.
#include "FuzzTarget.h"
#include "runtime/animation/AnimationJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    (void)rt::ParseSkeletonJson(fuzz::Text(data, size), "fuzz");
    return 0;
}
