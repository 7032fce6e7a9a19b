#pragma once
// The preference store: string keys and values in one file of the data folder ("prefs.txt"), loaded
// on Load and written atomically on every Save (SaveInBackground: by the background writer).
#include <map>
#include <string>

namespace platform {

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.txt";

    static void Load();  // from Files::PathOf(kFileName); a missing or unreadable file is empty
    static bool Save();
    // The text taken now, the file written by the background writer; a failure is logged on a
    // later frame, as Save logs it.
    static void SaveInBackground();
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void Clear();  // memory only

private:
    static std::map<std::string, std::string>& Values();
};

}  // namespace platform
