/*
 * Holds the preferences in one in-memory map and turns it to and from escaped text, one entry a
 * line. Setting, deleting and clearing touch only the map, so changes reach the file through a
 * later Save or SaveInBackground. Load empties the map first, discarding unsaved changes.
 */
#include "platform/Prefs.h"

#include <cstdint>
#include <sstream>
#include <vector>

#include "platform/FileWriter.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

namespace {
// One "key=value" a line; backslash, newline and '=' in keys are escaped.
std::string Escape(const std::string& s, bool key) {
    std::string out;
    for (char c : s) {
        // Backslash is doubled so that a real backslash followed by n is not read back as a
        // newline.
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (key && c == '=') out += "\\e";
        else out += c;
    }
    return out;
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A lone backslash at the end of the text has nothing to pair with and is kept.
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            out += n == 'n' ? '\n' : n == 'e' ? '=' : n;
        } else {
            out += s[i];
        }
    }
    return out;
}
}  // namespace

std::map<std::string, std::string>& Prefs::Values() {
    static std::map<std::string, std::string> values;
    return values;
}

void Prefs::Load() {
    Values().clear();
    auto text = Files::ReadText(Files::PathOf(kFileName));
    if (!text) return;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        // the first '=' not escaped separates key and value ('=' in keys is written as \e)
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Key "a=b" with value "c=d" is stored as a\eb=c=d: the split falls on the first bare '=',
        // and the value keeps its own. A repeated key takes its last line.
        Values()[Unescape(line.substr(0, eq))] = Unescape(line.substr(eq + 1));
    }
}

namespace {
std::string FileText(const std::map<std::string, std::string>& values) {
    std::string text;
    for (const auto& [k, v] : values) text += Escape(k, true) + "=" + Escape(v, false) + "\n";
    return text;
}

void LogWriteFailure() { Log::Warning("Preferences could not be written"); }
}  // namespace

bool Prefs::Save() {
    bool ok = Files::WriteAtomic(Files::PathOf(kFileName), FileText(Values()));
    if (!ok) LogWriteFailure();
    return ok;
}

void Prefs::SaveInBackground() {
    // Built here, so later changes to the map do not reach the text being written.
    const std::string text = FileText(Values());
    FileWriter::Submit(Files::PathOf(kFileName), std::vector<std::uint8_t>(text.begin(), text.end()), LogWriteFailure);
}

void Prefs::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto it = Values().find(key);
    return it == Values().end() ? fallback : it->second;
}

bool Prefs::HasKey(const std::string& key) { return Values().count(key) != 0; }
void Prefs::DeleteKey(const std::string& key) { Values().erase(key); }
void Prefs::Clear() { Values().clear(); }

}  // namespace platform
