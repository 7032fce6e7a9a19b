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

// The pixels the bounding box of a and b draws that neither of them changed.
std::int64_t Waste(const PixelRect& a, const PixelRect& b) {
    return Area(Bounding(a, b)) - Area(a) - Area(b) + Area(Intersection(a, b));
}

bool Cheap(const PixelRect& a, const PixelRect& b) {
    const PixelRect box = Bounding(a, b);
    return Near(a, b) && Waste(a, b) <= static_cast<std::int64_t>(RedrawRegions::kMergeDistance) * (box.w + box.h);
}

// Merges near rectangles until no two are cheaply merged: a pass grows each rectangle by every
// later one it merges with cheaply; a grown rectangle may come near an earlier one, so passes go
// on until one merges nothing.
void MergeNear(std::vector<PixelRect>& rects) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size();) {
                if (Cheap(rects[i], rects[j])) {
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

// Merges the pair that wastes least until no more than `count` rectangles remain.
void MergeCheapest(std::vector<PixelRect>& rects, std::size_t count) {
    while (rects.size() > count) {
        std::size_t bi = 0, bj = 1;
        std::int64_t best = Waste(rects[0], rects[1]);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const std::int64_t waste = Waste(rects[i], rects[j]);
                if (waste < best) {
                    best = waste;
                    bi = i;
                    bj = j;
                }
            }
        }
        rects[bi] = Bounding(rects[bi], rects[bj]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

PixelRect BoundingAll(const std::vector<PixelRect>& rects) {
    PixelRect box = rects.front();
    for (const PixelRect& r : rects) box = Bounding(box, r);
    return box;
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
    if (rects.size() > kMaxPaired) {
        rects = {BoundingAll(rects)};
    } else {
        MergeCheapest(rects, kMaxRegions);
    }
    std::int64_t covered = 0;
    for (const PixelRect& r : rects) covered += Area(r);
    if (2 * covered >= Area(output_)) return {output_};
    return rects;
}

}  // namespace platform
