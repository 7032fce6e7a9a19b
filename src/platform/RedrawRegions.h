#pragma once
// The parts of the window's picture to draw again: rectangles of output pixels (x right, y down)
// where something changed since the last drawn frame. Rectangles that overlap or nearly touch are
// merged when their bounding box draws little that did not change; when many remain, the pairs
// whose merging costs least are merged until few remain (very many become their bounding box at
// once), and when they cover most of the output the whole output is drawn again (one pass is then
// cheaper than many). Nothing here needs a display: the window's renderer feeds it what moved.
#include <cstddef>
#include <vector>

namespace platform {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect&) const = default;
};

class RedrawRegions {
public:
    // Rectangles this close to each other are merged when their bounding box adds no more
    // unchanged pixels than a seam this wide along its sides (cheaper drawn than kept apart).
    static constexpr int kMergeDistance = 16;
    static constexpr std::size_t kMaxRegions = 16;
    // More rectangles than this (as changed, or left after merging): their bounding box.
    static constexpr std::size_t kMaxMerged = 256;
    static constexpr std::size_t kMaxPaired = 64;

    explicit RedrawRegions(PixelRect output) : output_(output) {}
    // A changed rectangle, cut to the output; an empty one adds nothing.
    void Add(PixelRect r);
    // Everything changed (a new output, a changed order of what is drawn).
    void AddAll() { all_ = true; }
    // What to draw again, merged as described above; empty when nothing changed.
    std::vector<PixelRect> Regions() const;

private:
    PixelRect output_;
    bool all_ = false;
    std::vector<PixelRect> rects_;
};

}  // namespace platform
