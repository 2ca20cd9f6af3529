// Reading meshes from our own small JSON format (described in README.md next to this file).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/render3d/Mesh.h"

namespace rt {

/// Fills `out` from JSON text; returns why the text is not a usable mesh, or empty on success
/// (then `out.bounds` is set).
std::string ParseMeshJson(std::string_view text, Mesh& out);
/// A mesh from JSON text; `origin` names it in the log. Logs the reason and returns none when the
/// text is not a usable mesh.
MeshRef LoadMeshJson(std::string_view text, std::string_view origin);
/// A mesh from a JSON file; logs and returns none when the file is missing or broken.
MeshRef LoadMeshFile(const std::filesystem::path& file);

}  // namespace rt
