/*
 * Escapes text in one pass over its bytes, appending to whatever the caller's string already
 * holds.
 */
#include "platform/JsonText.h"

#include <cstdio>

namespace platform {

void JsonText::AppendString(std::string& out, const std::string& s) {
    out += '"';
    // Unsigned keeps UTF-8 bytes (0x80 and up) from comparing as negative and being escaped below.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

}  // namespace platform
