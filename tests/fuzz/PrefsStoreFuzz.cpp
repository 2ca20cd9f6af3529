// The preference store's file: written to a scratch folder and loaded as the store does at
// start-up (an unreadable file is moved aside, so the folder is emptied after each input).
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "FuzzTarget.h"
#include "runtime/PrefsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const fs::path folder = [] {
        fuzz::QuietLogs();
        return fs::temp_directory_path() / ("brimlet-fuzz-prefs-" + std::to_string(::getpid()));
    }();
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path file = folder / "prefs";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        rt::PrefsStore store(file);
        (void)store.GetString("key");
        store.SetInt("written", 1);
        (void)store.Save();
    }
    fs::remove_all(folder, ec);
    return 0;
}
