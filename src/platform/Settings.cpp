/*
 * Fills one process-wide map from "key=value" lines and answers lookups from it; Load empties the
 * map first, so a value stored through Set lasts only until the next Load.
 */
#include "platform/Settings.h"

#include <set>
#include <sstream>

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

std::map<std::string, std::string>& Settings::Values() {
    static std::map<std::string, std::string> values;
    return values;
}

void Settings::Read(const std::string& path) {
    auto text = Files::ReadText(path);
    if (!text) return;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        // getline splits at the newline only, so a file with CRLF line ends would otherwise leave
        // a '\r' at the end of each value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        // The first '=' splits the line, so "a=b=c" stores "b=c" under "a"; spaces on either side
        // are kept.
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        Values()[line.substr(0, eq)] = line.substr(eq + 1);
    }
}

void Settings::Load(const std::string& assetFolder, const std::string& dataFolder) {
    Values().clear();
    Read(assetFolder + "/settings.txt");
    Read(dataFolder + "/settings.txt");
}

std::string Settings::Get(const std::string& key) {
    auto it = Values().find(key);
    if (it != Values().end()) return it->second;
    static std::set<std::string> warned;
    if (warned.insert(key).second) Log::Warning("Setting " + key + " is not set");
    return "";
}

void Settings::Set(const std::string& key, const std::string& value) { Values()[key] = value; }

}  // namespace platform
