// Built as a release build would be: information and warnings vanish with their arguments.
#undef BRIMLET_MOBILE_DEV
#undef BRIMLET_REAL_RELEASE_INHOUSE
#undef BRIMLET_REAL_RELEASE_DEBUG
#include "foundation/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Log.h"

namespace {

TEST(DebugReleaseTest, InformationIsNotEvenEvaluated) {
    std::vector<std::string> lines;
    rt::SetLogSink([&](rt::LogLevel, std::string_view m) { lines.emplace_back(m); });
    int evaluated = 0;
    auto text = [&] {
        ++evaluated;
        return std::string("costly");
    };
    BRIM_LOG(text());
    BRIM_LOG_WARNING(text());
    EXPECT_EQ(evaluated, 0);
    Brimlet::Debug::LogError(text());
    EXPECT_EQ(lines, (std::vector<std::string>{"costly"}));
    rt::SetLogSink({});
}

}  // namespace
