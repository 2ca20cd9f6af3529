/*
 * Replaces a file's content with the given bytes, making missing parent folders first.
 */
#include "OutputFiles.h"

#include <fstream>

#include "Recipe.h"

namespace contentgen {

void Write(const std::filesystem::path& path, platform::ByteView bytes) {
    std::error_code ec;
    // The error code is not read: without the folder, the open below fails and is reported.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw RecipeError(path.string() + ":0: cannot write the file");
}

}  // namespace contentgen
