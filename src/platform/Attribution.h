#pragma once
// The install-attribution service: initialised with a developer key and the application identifier,
// then started. Nothing is read back; each call is logged and kept for tests.
#include <string>
#include <vector>

namespace platform {

class Attribution {
public:
    static void Initialize(const std::string& developerKey, const std::string& appId) {
        calls.push_back("initialize " + developerKey + " " + appId);
    }
    static void Start() { calls.push_back("start"); }
    static inline std::vector<std::string> calls;
};

}  // namespace platform
