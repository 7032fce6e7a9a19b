// The window draws again only the regions that changed since its last picture, and writes some
// things straight on its surface (boxes, turned pictures): after every frame its picture must be
// the one a whole redraw of the same frame gives, pixel for pixel. Two offscreen pictures follow
// one game: one drawn as the window draws, one drawn whole at every frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlOffscreen.h"
#include "support/GameFixture.h"
#include "support/OpenZooSetup.h"

namespace {

using platform::sdl::SdlOffscreen;

// How the two pictures differ: the count of differing pixels and the first of them.
struct Difference {
    long pixels = 0;
    int x = -1, y = -1;
    std::uint32_t partial = 0, whole = 0;
};

Difference Compare(const SDL_Surface& a, const SDL_Surface& b) {
    Difference d;
    for (int y = 0; y < a.h; ++y) {
        const auto* ra = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
        const auto* rb = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
        if (std::memcmp(ra, rb, static_cast<std::size_t>(a.w) * 4) == 0) continue;
        for (int x = 0; x < a.w; ++x) {
            if (ra[x] == rb[x]) continue;
            if (d.pixels++ == 0) d = Difference{1, x, y, ra[x], rb[x]};
        }
    }
    return d;
}

// Counts the pixels that are not black: a picture with the zoo in it has many.
long Lit(const SDL_Surface& s) {
    long lit = 0;
    for (int y = 0; y < s.h; y += 4) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; x += 4) lit += (row[x] & 0x00ffffffu) != 0;
    }
    return lit;
}

class PartialRedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        ASSERT_TRUE(partial_.Open(PELLBROOK_ASSET_DIR, PELLBROOK_SOUND_DIR));
        ASSERT_TRUE(whole_.Open(PELLBROOK_ASSET_DIR, PELLBROOK_SOUND_DIR));
        platform::AudioSource::backend = &partial_.audio();
        game_ = std::make_unique<testing_support::GameFixture>();
        ASSERT_TRUE(testing_support::GrowOpenZoo(*game_));
    }
    void TearDown() override {
        game_.reset();
        partial_.audio().ForgetSources();
        whole_.audio().ForgetSources();
        platform::AudioSource::backend = nullptr;
    }

    // Plays `frames` frames, drawing both pictures after each; fails at the first frame whose
    // pictures differ. `step`, when given, runs before each frame (with its index).
    void PlayAndCompare(const std::string& what, int frames, const std::function<void(int)>& step = {}) {
        for (int i = 0; i < frames; ++i) {
            if (step) step(i);
            game_->Frames(1);
            const platform::ScreenObject& root = game_->engine().root();
            partial_.Render(root);
            whole_.ForgetPicture();
            whole_.Render(root);
            const Difference d = Compare(partial_.surface(), whole_.surface());
            ASSERT_EQ(d.pixels, 0) << what << ", frame " << i << ": first at (" << d.x << ", " << d.y << "), drawn "
                                   << std::hex << d.partial << " where the whole picture has " << d.whole;
        }
    }

    testing_support::GameFixture& game() { return *game_; }

    SdlOffscreen partial_;
    SdlOffscreen whole_;
    std::unique_ptr<testing_support::GameFixture> game_;
};

TEST_F(PartialRedrawTest, IdleZooMatchesWholeRedraw) {
    // Swaying animals, walking visitors, the fountain, the rare animals' halos, the hints.
    PlayAndCompare("idle zoo", 240);
    EXPECT_GT(Lit(partial_.surface()), 10000);
}

TEST_F(PartialRedrawTest, PanelsSlidingOverTheZooMatchWholeRedraw) {
    // Each panel of the bottom bar slides in over the moving zoo, and away again.
    app::BottomBarView& bar = game().scene().bottomBar;
    const std::vector<std::pair<std::string, platform::Button*>> panels = {
        {"animal summary", bar.animalSummaryButton}, {"improvements", bar.improvementsButton},
        {"boosts", bar.boostsButton},                {"rare animals", bar.rareAnimalsButton},
        {"achievements", bar.achievementsButton},    {"statistics", bar.statsButton},
        {"settings", bar.settingsButton}};
    for (const auto& [name, button] : panels) {
        ASSERT_NE(button, nullptr) << name;
        PlayAndCompare(name + " opening", 45, [&](int i) {
            if (i == 0) {
                ASSERT_TRUE(game().Press(button)) << name;
            }
        });
        PlayAndCompare(name + " closing", 45, [&](int i) {
            if (i == 0) game().PressBack();
        });
    }
}

TEST_F(PartialRedrawTest, BuyingAndSellingMatchWholeRedraw) {
    // Counters and prices change, rows grow animals, the cash label changes width.
    PlayAndCompare("buying and selling", 120, [&](int i) {
        if (i % 10 == 0) game().PressBuy(i / 10 % 5);
        if (i % 10 == 5) game().PressSell(i / 10 % 5);
    });
}

}  // namespace
