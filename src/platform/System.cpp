#include "platform/System.h"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/Log.h"

extern char** environ;

namespace platform {

bool System::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    std::vector<char*> argv;
    std::string opener = urlOpener;
    std::string arg = url;
    argv.push_back(opener.data());
    argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::Warning("Could not open " + url + ": no " + opener);
        return false;
    }
    // Reap the opener when it ends without blocking the frame: it usually hands over and exits.
    int status = 0;
    ::waitpid(pid, &status, WNOHANG);
    return true;
}

}  // namespace platform
