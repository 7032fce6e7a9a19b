#pragma once
// The background writer: atomic file replacements (write to the temporary name, sync, rename)
// handed over by the frame thread and done on one thread of their own, so that no frame waits for
// the disk.
//
// - Writes run one at a time, in the order they were handed over.
// - A newer write of a file replaces that file's write still waiting in the queue (the older bytes
//   are never written; a write already running finishes first).
// - A failed write's handler runs on the frame thread, in DeliverResults (the game calls it at the
//   start of every frame), never on the writer's thread.
// - Anything that reads, replaces, moves or deletes a file through Files first waits for the
//   queued and running writes of that file, so it sees what was handed over last.
// - Wait blocks until every write handed over is done; Settle also delivers their results.
// - One writer for the process, as there is one file system; it starts with the first write.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class FileWriter {
public:
    // The file layer that does one replacement: true when the file is in place.
    using Layer = std::function<bool(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                     bool crashBeforeRename)>;

    // Queues an atomic replacement of `path` by `bytes`. `onFailure` runs on the frame thread when
    // the write fails. Files' crash seam, when set, is taken by this write.
    static void Submit(const std::string& path, std::vector<std::uint8_t> bytes, std::function<void()> onFailure);
    // Frame thread: runs the failure handlers of the writes finished since the last call.
    static void DeliverResults();
    // Blocks until no write of `path` is queued or running.
    static void WaitFor(const std::string& path);
    // Blocks until every write handed over is done.
    static void Wait();
    // Wait, then DeliverResults.
    static void Settle();

    // Test seam: the layer the writer writes through (null: Files::ReplaceFile).
    static void SetLayer(Layer layer);
};

}  // namespace platform
