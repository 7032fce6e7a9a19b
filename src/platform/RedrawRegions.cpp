#include "platform/RedrawRegions.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Bounding(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Near(const PixelRect& a, const PixelRect& b) {
    const int d = RedrawRegions::kMergeDistance;
    return a.x <= b.x + b.w + d && b.x <= a.x + a.w + d && a.y <= b.y + b.h + d && b.y <= a.y + a.h + d;
}

std::int64_t Area(const PixelRect& r) { return static_cast<std::int64_t>(r.w) * r.h; }

// Merges near rectangles until no two are near each other: a pass grows each rectangle by every
// later one near it; a grown rectangle may come near an earlier one, so passes go on until one
// merges nothing.
void MergeNear(std::vector<PixelRect>& rects) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size();) {
                if (Near(rects[i], rects[j])) {
                    rects[i] = Bounding(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                } else {
                    ++j;
                }
            }
        }
    }
}

}  // namespace

void RedrawRegions::Add(PixelRect r) {
    r = Intersection(r, output_);
    if (!r.empty()) rects_.push_back(r);
}

std::vector<PixelRect> RedrawRegions::Regions() const {
    if (all_) return {output_};
    std::vector<PixelRect> rects = rects_;
    // Very many small changes: their bounding box at once, without merging them pairwise.
    if (rects.size() <= kMaxMerged) MergeNear(rects);
    if (rects.size() > kMaxRegions) {
        PixelRect box = rects.front();
        for (const PixelRect& r : rects) box = Bounding(box, r);
        rects = {box};
    }
    std::int64_t covered = 0;
    for (const PixelRect& r : rects) covered += Area(r);
    if (2 * covered >= Area(output_)) return {output_};
    return rects;
}

}  // namespace platform
