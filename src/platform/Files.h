#pragma once
// The persistent data folder. Every write goes to a temporary file in the same folder, is flushed
// to disk and renamed over the target, so a crash or a full disk mid-write never leaves a
// half-written file in place of the old one. Reading, replacing, moving or deleting a file first
// waits for the background writer's writes of that file (FileWriter.h).
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

class Files {
public:
    // The folder (created when missing). "/playerInfo.dat" style names are joined to it.
    static void SetDataFolder(const std::string& folder);
    static const std::string& DataFolder();
    static std::string PathOf(const std::string& name);  // folder + name ("/x" or "x")

    static bool Exists(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> Read(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& path);
    // Atomic replace; false (and the old file untouched) on any failure.
    static bool WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes);
    static bool WriteAtomic(const std::string& path, const std::string& text);
    // The replacement itself, with no wait, on whichever thread calls it (the background
    // writer's): `crashBeforeRename` stops it after the temporary file, as a crash would.
    static bool ReplaceFile(const std::string& path, const std::vector<std::uint8_t>& bytes, bool crashBeforeRename);
    static bool Delete(const std::string& path);
    // Moves a file to a name that nothing has yet: whatever already has the name `to` (a file, a
    // folder) is never replaced, the move is refused with std::errc::file_exists instead. Empty on
    // success, else the system's reason (a name too long, a missing file, ...).
    static std::error_code MoveToNewName(const std::string& from, const std::string& to);
    // The data folder's files that the game only ever writes by atomic replacement: the main and
    // backup saves, the preferences, the notification record and the game-services record.
    static const std::vector<std::string>& AtomicFiles();
    // Start-up: deletes the temporary files that atomic writes of those files left behind when the
    // game was killed mid-write, ".<name>.tmpXXXXXX" beside them (a regular file, the six letters or
    // digits mkstemp fills in); returns how many were removed. No other file is touched. The
    // background writer's writes are finished first.
    static int RemoveLeftoverTemporaries();
    static bool AppendLine(const std::string& path, const std::string& line);

    // Test seam: the next atomic write (here or handed to the background writer) stops after
    // writing its temporary file, as a crash before the rename would, and reports failure.
    static inline bool failNextWriteBeforeRename = false;
};

std::string DefaultDataFolder();  // $XDG_DATA_HOME/pellbrook, else ~/.local/share/pellbrook

}  // namespace platform
