// Reading skeletons and animator controllers from our JSON files (formats in README.md). A file
// that does not parse, or breaks a rule of its format, is rejected whole: the reason is logged
// with the file's name and nullptr is returned, so the caller shows nothing instead of
// something half-built.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "runtime/animation/AnimatorController.h"
#include "runtime/animation/SkeletonData.h"

namespace rt {

/// `source` names the text in the log (a file or asset name).
std::shared_ptr<const SkeletonData> ParseSkeletonJson(std::string_view text, std::string_view source);
std::shared_ptr<const SkeletonData> LoadSkeletonFile(const std::filesystem::path& file);

std::shared_ptr<const AnimatorController> ParseAnimatorJson(std::string_view text, std::string_view source);
std::shared_ptr<const AnimatorController> LoadAnimatorFile(const std::filesystem::path& file);

}  // namespace rt
