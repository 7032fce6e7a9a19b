#pragma once
// Whether the data folder can hold the game's files. A folder that is a file, cannot be created
// (a path too long, a parent that is a file) or refuses new files (permissions, a read-only disk)
// would make every save, preference and log write fail quietly; the start-up finds out once with a
// real write and keeps one reason that the game can show the player.
#include <string>

namespace platform {

// Why `folder` cannot hold the game's files, found by creating it when it is missing and writing
// and removing a probe file in it; empty when it can.
std::string ProbeDataFolder(const std::string& folder);

// Probes Files::DataFolder(), keeps the answer and logs a problem as one warning.
void CheckDataFolder();
// The reason the last CheckDataFolder found: empty when the data folder is usable.
const std::string& DataFolderProblem();

}  // namespace platform
