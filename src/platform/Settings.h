#pragma once
// The game's settings: keys and identifiers of the outside services and other configuration,
// read from assets/settings.txt (shipped with the game) and then from settings.txt in the data
// folder, whose lines win. One "key=value" a line; lines starting with '#' are comments.
#include <map>
#include <string>

namespace platform {

class Settings {
public:
    // Reads both files; missing files add nothing.
    static void Load(const std::string& assetFolder, const std::string& dataFolder);
    // The value, or the empty string (and a warning, once per key) when no file sets it.
    static std::string Get(const std::string& key);
    static void Set(const std::string& key, const std::string& value);

private:
    static void Read(const std::string& path);
    static std::map<std::string, std::string>& Values();
};

}  // namespace platform
