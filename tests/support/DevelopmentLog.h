// Development builds log information and warnings; release builds leave both out. A test that
// reads such a line from the log expects it where it is written and its absence elsewhere, so it
// holds in every build type.
#pragma once

#include <cstddef>

namespace brimtest {

// The same build switches as the app's logger (foundation/Debug.h).
#if defined(BRIMLET_REAL_RELEASE_INHOUSE) || defined(BRIMLET_REAL_RELEASE_DEBUG) || defined(BRIMLET_MOBILE_DEV)
inline constexpr bool kDevelopmentLog = true;
#else
inline constexpr bool kDevelopmentLog = false;
#endif

/// The count of lines a test expects: `warnings` of them only in a development build.
constexpr std::size_t Expected(std::size_t always, std::size_t warnings) { return kDevelopmentLog ? always + warnings : always; }

}  // namespace brimtest
