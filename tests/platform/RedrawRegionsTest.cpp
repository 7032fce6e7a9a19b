// The regions the window draws again: changed rectangles cut to the output, near ones merged,
// many or large ones turned into one pass.
#include <gtest/gtest.h>

#include <vector>

#include "platform/RedrawRegions.h"

namespace {

using platform::PixelRect;
using platform::RedrawRegions;

constexpr PixelRect kOutput{0, 0, 540, 960};

TEST(RedrawRegions, MergesNearAndKeepsApartWhatIsFar) {
    struct Case {
        const char* why;
        std::vector<PixelRect> changed;
        std::vector<PixelRect> regions;
    };
    const Case cases[] = {
        {"nothing changed", {}, {}},
        {"one rectangle", {{10, 20, 30, 40}}, {{10, 20, 30, 40}}},
        {"empty rectangles add nothing", {{10, 20, 0, 40}, {10, 20, 30, 0}}, {}},
        {"cut to the output", {{-10, 950, 30, 40}}, {{0, 950, 20, 10}}},
        {"wholly outside the output", {{600, 20, 30, 40}, {10, -50, 30, 40}}, {}},
        {"overlapping: their bounding box", {{10, 10, 40, 40}, {30, 30, 40, 40}}, {{10, 10, 60, 60}}},
        {"nearly touching: merged", {{10, 10, 40, 40}, {66, 10, 40, 40}}, {{10, 10, 96, 40}}},
        {"just too far apart: kept apart", {{10, 10, 40, 40}, {67, 10, 40, 40}}, {{10, 10, 40, 40}, {67, 10, 40, 40}}},
        {"a grown box reaches an earlier one",
         {{0, 0, 40, 40}, {100, 0, 40, 40}, {50, 0, 40, 40}},
         {{0, 0, 140, 40}}},
        {"near, but their box would draw much that did not change: kept apart",
         {{0, 0, 20, 10}, {100, 0, 10, 40}, {30, 30, 80, 10}},
         {{0, 0, 20, 10}, {100, 0, 10, 40}, {30, 30, 80, 10}}},
        {"a row of pictures down the side and one beside it",
         {{6, 231, 88, 88}, {6, 331, 88, 88}, {6, 431, 88, 88}, {200, 300, 40, 40}},
         {{6, 231, 88, 288}, {200, 300, 40, 40}}},
        {"half the output or more: the whole output", {{0, 0, 540, 480}}, {kOutput}},
        {"just under half: as it is", {{0, 0, 540, 479}}, {{0, 0, 540, 479}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        RedrawRegions regions(kOutput);
        for (const PixelRect& r : c.changed) regions.Add(r);
        EXPECT_EQ(regions.Regions(), c.regions);
    }
}

TEST(RedrawRegions, ManyChangesMergeTheirCheapestPairs) {
    // A grid of small changes, each far from the next: one more than the regions a frame draws
    // apart. The first of the cheapest pairs (neighbours in a row or a column) is merged.
    RedrawRegions regions(kOutput);
    const int count = static_cast<int>(RedrawRegions::kMaxRegions) + 1;
    for (int k = 0; k < count; ++k) regions.Add({(k % 6) * 80, (k / 6) * 80, 8, 8});
    std::vector<PixelRect> expected{{0, 0, 88, 8}};
    for (int k = 2; k < count; ++k) expected.push_back({(k % 6) * 80, (k / 6) * 80, 8, 8});
    EXPECT_EQ(regions.Regions(), expected);
}

TEST(RedrawRegions, VeryManySmallChangesBecomeTheirBoundingBox) {
    // Far more far-apart changes than are worth merging pairwise.
    RedrawRegions regions(kOutput);
    for (int k = 0; k <= static_cast<int>(RedrawRegions::kMaxPaired); ++k) regions.Add({(k % 10) * 40, (k / 10) * 40, 4, 4});
    EXPECT_EQ(regions.Regions(), (std::vector<PixelRect>{{0, 0, 364, 244}}));
}

TEST(RedrawRegions, EverythingChangedIsTheWholeOutput) {
    RedrawRegions regions(kOutput);
    regions.Add({10, 10, 5, 5});
    regions.AddAll();
    EXPECT_EQ(regions.Regions(), (std::vector<PixelRect>{kOutput}));
}

}  // namespace
