#pragma once
// The install-attribution service: initialised with a developer key and the application identifier,
// then started. Nothing is read back; each call is written to the log and kept for tests.
#include <string>
#include <vector>

#include "platform/Log.h"

namespace platform {

class Attribution {
public:
    static void Initialize(const std::string& developerKey, const std::string& appId) {
        Record("initialize " + developerKey + " " + appId);
    }
    static void Start() { Record("start"); }
    static inline std::vector<std::string> calls;

private:
    static void Record(const std::string& call) {
        calls.push_back(call);
        Log::Info("Attribution: " + call);
    }
};

}  // namespace platform
