#include "platform/System.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>

#include "platform/Log.h"

extern char** environ;

namespace platform {

void System::ReapOpeners() {
    auto ended = [](int pid) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        // ECHILD: someone else reaped it; it is gone either way.
        return r == pid || (r < 0 && errno == ECHILD);
    };
    openerPids.erase(std::remove_if(openerPids.begin(), openerPids.end(), ended), openerPids.end());
}

bool System::OpenUrl(const std::string& url) {
    // The opener usually hands the URL over and exits at once; it is reaped on a later call rather
    // than waited for here, so the frame never blocks and no zombies pile up.
    ReapOpeners();
    openedUrls.push_back(url);
    std::string opener = urlOpener;
    std::string arg = url;
    char* argv[] = {opener.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Warning("Could not open " + url + ": no " + opener);
        return false;
    }
    openerPids.push_back(pid);
    return true;
}

}  // namespace platform
