// The scene-wide reset: every class-wide field of every game class, changed, is back at the value
// its class's list declares after Scene::ResetStatics, and no game header declares a class-wide
// field outside its list.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "achievements/Achievements.h"
#include "app/Scene.h"
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "platform/DateTime.h"
#include "platform/TimeSpan.h"
#include "persistence/RewardedAds.h"
#include "progression/Boosts.h"
#include "progression/Events.h"
#include "progression/Trader.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/Build.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/BuySell.h"
#include "simulation/GameTime.h"
#include "simulation/IntSelect.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/OpenZoo.h"
#include "simulation/SpeedControl.h"
#include "simulation/Stats.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

// Its type has the strictest alignment of the scalar types, so its address suits whatever pointer
// type Change casts it to.
std::max_align_t pointee;  // what a changed pointer field points at (never read through)

// A value other than v, of v's type.
template <class T>
void Change(T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        v = !v;
    } else if constexpr (std::is_arithmetic_v<T>) {
        // One is enough for small values. A large float swallows it (1e9f + 1 is still 1e9f),
        // which is why changeAll compares after the change and reports a field that did not move.
        v = static_cast<T>(v + 1);
    } else if constexpr (std::is_pointer_v<T>) {
        // Null and non-null swap places, so the value differs from the initial one whichever of
        // the two a list declares, as long as the field still holds it.
        v = v ? nullptr : reinterpret_cast<T>(&pointee);
    } else if constexpr (std::is_same_v<T, std::string>) {
        v += "changed";
    } else if constexpr (std::is_same_v<T, platform::DateTime>) {
        // The new time is one tick later and of the Local kind. Same compares the kind as well as
        // the ticks.
        v = platform::DateTime(v.Ticks() + 1, platform::DateTimeKind::Local);
    } else if constexpr (std::is_same_v<T, platform::TimeSpan>) {
        v = v + platform::TimeSpan(1);
    } else {
        // The condition depends on T, so it fails only when Change is instantiated for a type with
        // no branch above. A new field type then stops the build instead of going untested.
        static_assert(sizeof(T) == 0, "teach Change a value of this class-wide field's type");
    }
}

// Equality as the reset test needs it, used both to prove that a change took hold and to find
// fields away from their initial value.
template <class T>
bool Same(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, platform::DateTime>) {
        return a.InternalValue() == b.InternalValue();  // the kind too
    } else {
        return a == b;
    }
}

// One game class's list: change every field, or name the fields away from their initial value.
struct ClassList {
    const char* name;
    // Both members are plain function pointers, so classes of unrelated types share one table. The
    // results go into the caller's vector, and the lambdas need no captures of their own.
    void (*changeAll)(const std::string& cls, std::vector<std::string>& unchanged);
    void (*notInitial)(const std::string& cls, std::vector<std::string>& fields);
};

// Binds the class type into two captureless lambdas, which convert to the function pointers above.
// C must offer ForEachClassField, calling its visitor with a field's name, the field itself and
// its initial value.
template <class C>
ClassList ListOf(const char* name) {
    return {name,
            [](const std::string& cls, std::vector<std::string>& unchanged) {
                // The value comes by non-const reference, so Change writes to the class's own
                // field and not to a copy.
                C::ForEachClassField([&](const char* field, auto& value, const auto& initial) {
                    Change(value);
                    if (Same(value, initial)) unchanged.push_back(cls + "::" + field);
                });
            },
            [](const std::string& cls, std::vector<std::string>& fields) {
                C::ForEachClassField([&](const char* field, const auto& value, const auto& initial) {
                    if (!Same(value, initial)) fields.push_back(cls + "::" + field);
                });
            }};
}

// Every game class with class-wide fields.
const std::vector<ClassList>& GameClasses() {
    // Built on the first call and kept, so later calls return the same table.
    static const std::vector<ClassList> classes = {
        ListOf<Achievements>("Achievements"),
        ListOf<Help>("Help"),
        ListOf<UIManager>("UIManager"),
        ListOf<SaveLoad>("SaveLoad"),
        ListOf<Boosts>("Boosts"),
        ListOf<Events>("Events"),
        ListOf<Trader>("Trader"),
        ListOf<AnimalUpgradeSelector>("AnimalUpgradeSelector"),
        ListOf<::Build>("Build"),
        ListOf<BuyMultiplier>("BuyMultiplier"),
        ListOf<BuySell>("BuySell"),
        ListOf<GameTime>("GameTime"),
        ListOf<IntSelect>("IntSelect"),
        ListOf<Money>("Money"),
        ListOf<NumberConverter>("NumberConverter"),
        ListOf<OpenZoo>("OpenZoo"),
        ListOf<SpeedControl>("SpeedControl"),
        ListOf<Stats>("Stats"),
        ListOf<Visitors>("Visitors"),
        ListOf<RewardedAds>("RewardedAds"),
    };
    return classes;
}

// Three steps up from tests/app/ClassWideResetTest.cpp: tests/app, tests, then the project root,
// to which src is added.
const fs::path kSource = fs::path(__FILE__).parent_path().parent_path().parent_path() / "src";
const char* const kGameFolders[] = {"simulation", "persistence", "progression", "interface", "achievements"};

TEST(ClassWideReset, TheSceneResetPutsEveryClassWideFieldBackToItsDeclaredValue) {
    std::vector<std::string> unchanged, notReset;
    // Every class is changed before the single reset below, so a class that the reset leaves out
    // shows up by its changed fields.
    for (const ClassList& c : GameClasses()) c.changeAll(c.name, unchanged);
    // The message is evaluated only on failure, so front() is not called on an empty vector.
    ASSERT_TRUE(unchanged.empty()) << unchanged.front();
    for (const ClassList& c : GameClasses()) {
        std::vector<std::string> changed;
        c.notInitial(c.name, changed);
        // This catches a class whose list visits no field: it would report nothing unchanged above
        // and nothing left over after the reset.
        EXPECT_FALSE(changed.empty()) << c.name;
    }
    app::Scene::ResetStatics();
    for (const ClassList& c : GameClasses()) c.notInitial(c.name, notReset);
    for (const std::string& field : notReset) ADD_FAILURE() << field << " is not back at its declared value";
}

TEST(ClassWideReset, ANewGameDropsABackupRestoreAskedForBeforeIt) {
    // The request is set before the fixture exists, as an earlier game in the same process could
    // leave it.
    SaveLoad::restoreBackupRequested = true;
    testing_support::GameFixture game;
    game.Frames(2);
    EXPECT_FALSE(game.scene().saveLoad->restoreBackupAtStartUp);  // no rebuild to restore the backup
}

TEST(ClassWideReset, EveryGameClassDeclaresItsClassWideFieldsInItsList) {
    // Stops here if the sources are not where the path says, since directory_iterator throws on a
    // folder that does not exist.
    ASSERT_TRUE(fs::is_directory(kSource)) << kSource;
    // A class-wide data member: `static` and a declaration with no parameter list (constants aside).
    const std::regex handDeclared(R"(^\s*static\s+(?!constexpr\b|const\b)[^()]*[=;{])");
    std::set<std::string> listed;
    for (const ClassList& c : GameClasses()) listed.insert(c.name);
    for (const char* folder : kGameFolders) {
        for (const fs::directory_entry& e : fs::directory_iterator(kSource / folder)) {
            const std::string file = e.path().filename().string();
            const std::string fieldsSuffix = "Fields.inc";
            // The name must be longer than the suffix so that a class name remains:
            // "MoneyFields.inc" gives "Money", which the table must list.
            if (file.size() > fieldsSuffix.size() && file.ends_with(fieldsSuffix)) {
                const std::string cls = file.substr(0, file.size() - fieldsSuffix.size());
                EXPECT_TRUE(listed.count(cls)) << file << ": its class is missing from this test's table";
            }
            if (e.path().extension() != ".h") continue;
            std::ifstream in(e.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                // "static int count = 0;" matches, as no parenthesis comes before the "=". "static
                // int Count();" does not, since the "(" is met first, and the lookahead passes
                // over static constexpr and static const.
                EXPECT_FALSE(std::regex_search(line, handDeclared))
                    << folder << "/" << file << ":" << n << ": a class-wide field outside its class's list: " << line;
            }
        }
    }
}

}  // namespace
