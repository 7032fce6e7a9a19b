/*
 * Reads, atomically replaces, moves and deletes files, and joins short names to one process-wide
 * data folder. WriteAtomic waits for the background writer, takes the crash seam and calls
 * ReplaceFile, which the writer itself also calls unless a test layer is set. ReplaceFile must
 * therefore never call WaitFor: on the writer's thread it would wait for the very write it is
 * doing. The temporary name it builds and the one RemoveLeftoverTemporaries looks for at start-up
 * come from the same helpers, so they have to change together.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/FileWriter.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// A local static, so it exists on first use whatever the order of static initialization. No lock
// guards it.
std::string& Folder() {
    static std::string folder = ".";
    return folder;
}

// An atomic write of "name" goes to ".name.tmpXXXXXX" beside it, the X filled in by mkstemp.
constexpr std::string_view kTemporaryMarks = "XXXXXX";
std::string TemporaryPrefix(const std::string& fileName) { return "." + fileName + ".tmp"; }

// Spelled out as ASCII ranges so that the locale has no say, unlike with isalnum.
bool MkstempLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Whether `name` is what an atomic write of one of `targets` leaves behind when it is cut short.
bool IsTemporaryOf(const std::string& name, const std::vector<std::string>& targets) {
    for (const std::string& target : targets) {
        const std::string prefix = TemporaryPrefix(target);
        // The exact length comes first: for prefs.txt, ".prefs.txt.tmpa1B2c3" (14 + 6 characters)
        // matches, while ".prefs.txt.tmpa1B2c3.bak" does not.
        if (name.size() == prefix.size() + kTemporaryMarks.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), MkstempLetter))
            return true;
    }
    return false;
}

// write may take fewer bytes than asked: if 4096 of 10000 are taken, the loop goes on with the
// other 5904. Size 0 succeeds without a call.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal came before anything was written; the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

void Files::SetDataFolder(const std::string& folder) {
    Folder() = folder;
    std::error_code ec;
    // A failure here is not reported; it shows in the first write, when mkstemp finds no folder.
    fs::create_directories(folder, ec);
}

const std::string& Files::DataFolder() { return Folder(); }

std::string Files::PathOf(const std::string& name) {
    // A leading slash does not make the name absolute: with the folder ".", both "/prefs.txt" and
    // "prefs.txt" give "./prefs.txt".
    if (!name.empty() && name.front() == '/') return Folder() + name;
    return Folder() + "/" + name;
}

bool Files::Exists(const std::string& path) {
    FileWriter::WaitFor(path);
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::vector<std::uint8_t>> Files::Read(const std::string& path) {
    // A folder opens as a stream but throws on reading: only regular files are read.
    if (!Exists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        // An empty file gives an empty vector, which callers can tell from nullopt.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return bytes;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    auto bytes = Read(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Without the wait, an older queued write could be renamed over these newer bytes afterwards.
    FileWriter::WaitFor(path);
    // The crash seam belongs to this write whatever becomes of it.
    return ReplaceFile(path, bytes, std::exchange(failNextWriteBeforeRename, false));
}

bool Files::ReplaceFile(const std::string& path, const std::vector<std::uint8_t>& bytes, bool crashBeforeRename) {
    fs::path target(path);
    fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::string tmpl = (dir / (TemporaryPrefix(target.filename().string()).append(kTemporaryMarks))).string();
    // mkstemp fills in the X marks in place, so it needs a writable, null-terminated buffer.
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    // The bytes are synced before the rename; otherwise a power cut could leave the new name on
    // incomplete data.
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write; its own error counts as a
    // failure too.
    ok = (::close(fd) == 0) && ok;
    if (ok && crashBeforeRename) return false;  // the temporary file stays behind, as after a crash
    if (ok) ok = ::rename(name.data(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(name.data());
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    // The new file is already in place, so a folder that cannot be opened or synced does not
    // change the result.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool Files::WriteAtomic(const std::string& path, const std::string& text) {
    return WriteAtomic(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool Files::Delete(const std::string& path) {
    // A write still queued would otherwise bring the file back after its removal.
    FileWriter::WaitFor(path);
    std::error_code ec;
    return fs::remove(path, ec);
}

std::error_code Files::MoveToNewName(const std::string& from, const std::string& to) {
    FileWriter::WaitFor(from);
    // A pending write of the target has to land first, so that its name counts as taken.
    FileWriter::WaitFor(to);
    // The kernel checks the name and moves the file in one step.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return {errno, std::generic_category()};
    // A file system that cannot refuse a taken name itself: the name checked first.
    std::error_code ec;
    // symlink_status does not follow links, so even a link that points nowhere counts as a taken
    // name.
    if (fs::exists(fs::symlink_status(to, ec))) return std::make_error_code(std::errc::file_exists);
    if (::rename(from.c_str(), to.c_str()) == 0) return {};
    return {errno, std::generic_category()};
}

const std::vector<std::string>& Files::AtomicFiles() {
    // Leftovers are recognised by these names alone; a temporary of a file not listed here stays
    // in the folder.
    static const std::vector<std::string> names{"playerInfo.dat", "playerInfoBackup.dat", "prefs.txt",
                                                "notifications.json", "gameservices.json"};
    return names;
}

int Files::RemoveLeftoverTemporaries() {
    // A write in progress has its temporary file too.
    FileWriter::Wait();
    int removed = 0;
    std::error_code ec;
    // An error while listing ends the loop, and the count so far is returned.
    for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
        // A link or a folder is never what mkstemp made, whatever its name.
        std::error_code typeError;
        if (it->symlink_status(typeError).type() != fs::file_type::regular) continue;
        if (!IsTemporaryOf(it->path().filename().string(), AtomicFiles())) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

bool Files::AppendLine(const std::string& path, const std::string& line) {
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (!out) return false;
    out << line << '\n';
    // Flushed here so that a failed write shows in the stream's state; in the destructor it would
    // go unnoticed.
    out.flush();
    return static_cast<bool>(out);
}

std::string DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable set to an empty string counts as unset.
    if (xdg && *xdg) return std::string(xdg) + "/pellbrook";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pellbrook";
}

}  // namespace platform
