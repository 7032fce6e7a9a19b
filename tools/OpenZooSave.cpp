// Writes the save of a 40-species zoo with the zoo open into a data folder, grown by the headless
// game through the player's buttons and saved by the game's own quit path, with the save time of
// now: the zoo the window's idle measurement loads.
//   pellbrook_open_zoo_save DATA_DIR
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/Clock.h"
#include "support/GameFixture.h"
#include "support/OpenZooSetup.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pellbrook_open_zoo_save DATA_DIR\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    testing_support::FixtureOptions options;
    options.dataDir = argv[1];
    options.startUp = false;
    auto game = std::make_unique<testing_support::GameFixture>(options);
    // The window that loads this zoo runs on the system clock: no time away to catch up on.
    game->clock().SetNowUtc(platform::DateTime(platform::SystemClock().UtcTicks(), platform::DateTimeKind::Utc));
    game->StartUp();
    if (!testing_support::GrowOpenZoo(*game)) {
        std::fprintf(stderr, "pellbrook_open_zoo_save: the zoo could not be grown\n");
        return 1;
    }
    game->Quit();
    game.reset();
    std::printf("a 40-species open zoo saved in %s\n", argv[1]);
    return 0;
}
