/*
 * Passes when a default game builds and runs ten frames without crashing.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"

TEST(Smoke, Starts) {
    testing_support::GameFixture game;
    game.Frames(10);
}
