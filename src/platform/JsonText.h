#pragma once
// Writing JSON text by hand: the small pieces the analytics lines and the notification record share.
#include <string>

namespace platform {

class JsonText {
public:
    // Appends `s` as a JSON string: quoted, with quotes, backslashes and control characters escaped
    // and every other byte as it is.
    static void AppendString(std::string& out, const std::string& s);
};

}  // namespace platform
