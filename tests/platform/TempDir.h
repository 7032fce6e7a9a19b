/*
 * Makes a uniquely named directory on construction and deletes it with its contents on
 * destruction, so the object must outlive whatever uses its path.
 */
#pragma once
// A fresh temporary folder for one test, removed afterwards.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace platform_tests {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pellbrook-platform-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        // mkdtemp fills in the trailing XXXXXX in place, so it needs a writable, null-terminated
        // buffer.
        buf.push_back('\0');
        path_ = ::mkdtemp(buf.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace platform_tests
