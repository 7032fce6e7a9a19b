#include "platform/DataFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Longer than any name the game writes in the folder, the temporaries of atomic writes included,
// so a folder whose path leaves no room for the game's names fails the probe too.
constexpr const char* kProbeName = "/.pellbrook-data-folder-probe.tmpXXXXXX";

std::string& Problem() {
    static std::string problem;
    return problem;
}

// Empty when a file can be created, written and removed in `folder`; else the system's reason.
std::string WriteProbe(const std::string& folder) {
    std::string path = folder + kProbeName;
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return std::strerror(errno);
    const char byte = 0;
    std::string error;
    if (::write(fd, &byte, 1) != 1) error = std::strerror(errno);
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    ::unlink(name.data());
    return error;
}

}  // namespace

std::string ProbeDataFolder(const std::string& folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status) && !fs::is_directory(status)) return folder + " is a file, not a folder";
    if (!fs::is_directory(status) && !fs::create_directories(folder, ec) && ec) {
        return folder + " cannot be created (" + ec.message() + ")";
    }
    if (const std::string error = WriteProbe(folder); !error.empty()) {
        return folder + " does not accept new files (" + error + ")";
    }
    return "";
}

void CheckDataFolder() {
    Problem() = ProbeDataFolder(Files::DataFolder());
    if (!Problem().empty()) Log::Warning("The data folder cannot be used, nothing will be saved: " + Problem());
}

const std::string& DataFolderProblem() { return Problem(); }

}  // namespace platform
