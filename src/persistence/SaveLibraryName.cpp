/*
 * Settles the name each save is written under: the setting is checked for length, then for
 * encoding, and the default replaces it if either fails. The bound and the default come from the
 * reader's and writer's own option structs, so they follow any change there.
 */
#include "persistence/SaveLibraryName.h"

#include <set>

#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace persistence {

namespace {

// The length of the sequence that `lead` starts and the smallest code point it may carry.
bool LeadByte(unsigned char lead, int& length, char32_t& cp, char32_t& least) {
    // The high bits give the length and the rest start the code point: 0xC3 gives length 2 and
    // bits 0x03. A continuation byte (0x80 to 0xBF) cannot lead and is refused.
    if (lead < 0x80) { length = 1; cp = lead; least = 0; }
    else if ((lead & 0xe0) == 0xc0) { length = 2; cp = lead & 0x1f; least = 0x80; }
    else if ((lead & 0xf0) == 0xe0) { length = 3; cp = lead & 0x0f; least = 0x800; }
    else if ((lead & 0xf8) == 0xf0) { length = 4; cp = lead & 0x07; least = 0x10000; }
    else return false;
    return true;
}

}  // namespace

bool IsValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        int length = 0;
        char32_t cp = 0, least = 0;
        if (!LeadByte(static_cast<unsigned char>(text[i]), length, cp, least)) return false;
        // i is below the size here, so the subtraction cannot wrap.
        if (text.size() - i < std::size_t(length)) return false;
        for (int k = 1; k < length; ++k) {
            const unsigned char b = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((b & 0xc0) != 0x80) return false;
            // Each continuation byte adds six bits: 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (b & 0x3f);
        }
        // The overlong pair 0xC0 0x80 decodes to 0, below its least value 0x80, and fails here.
        if (cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        i += std::size_t(length);
    }
    return true;
}

std::string LibraryNameProblem(const std::string& name) {
    const std::size_t bound = std::size_t(platform::nrbf::ReadLimits{}.maxNameBytes);
    if (name.size() > bound) return "longer than " + std::to_string(bound) + " bytes";
    if (!IsValidUtf8(name)) return "not valid UTF-8";
    return "";
}

std::string SaveLibraryName() {
    const std::string fallback = platform::nrbf::WriteOptions{}.libraryName;
    std::string name = platform::Settings::Get("save.libraryName");
    if (name.empty()) return fallback;
    const std::string problem = LibraryNameProblem(name);
    if (problem.empty()) return name;
    static std::set<std::string> warned;
    if (warned.insert(name).second) {
        platform::Log::Warning("Setting save.libraryName refused (" + problem + "): saves use " + fallback);
    }
    return fallback;
}

}  // namespace persistence
