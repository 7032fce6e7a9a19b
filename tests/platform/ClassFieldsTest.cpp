// A class's field list yields the declarations with their initial values, a reset back to them
// and a walk of every field with its initial value, for any type and initializer.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace {

// Builds a class from a field list and checks its declarations, ResetStatics and ForEachClassField
// against one set of expected initial values. The fields are statics that outlive a test, so the
// walk test, which leaves two of them changed, comes last.
class Sample {
public:
    using Flags = std::array<bool, 3>;
// Names the list for the include below, which expands inside the class body so that the fields
// become members of Sample.
#define CLASS_FIELDS_LIST "platform/ClassFieldsSampleFields.inc"
#include "platform/ClassFields.inc"
};

// Exists only to give self a non-null address to be reset from.
Sample somewhere;

void ExpectInitialValues() {
    EXPECT_EQ(Sample::count, 7);
    EXPECT_EQ(Sample::rate, 0.5f);
    EXPECT_EQ(Sample::name, "zoo");
    EXPECT_EQ(Sample::unnamed, "");
    EXPECT_EQ(Sample::flags, (Sample::Flags{true, false, true}));
    EXPECT_EQ(Sample::counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(Sample::self, nullptr);
    EXPECT_EQ(Sample::when.InternalValue(), platform::DateTime(5, platform::DateTimeKind::Utc).InternalValue());
    EXPECT_TRUE(Sample::firstFlag);
    EXPECT_TRUE(Sample::secondFlag);
}

TEST(ClassFields, DeclaresEveryFieldWithItsInitialValue) { ExpectInitialValues(); }

// Changes all ten fields first, each element of flags included, so a field that the reset skipped
// would fail the check.
TEST(ClassFields, ResetStaticsPutsEveryFieldBackToItsInitialValue) {
    Sample::count = 8;
    Sample::rate = 2.0f;
    Sample::name.clear();
    Sample::unnamed = "named";
    Sample::flags = {false, true, false};
    Sample::counts.push_back(3);
    Sample::self = &somewhere;
    Sample::when = platform::DateTime(6, platform::DateTimeKind::Local);
    Sample::firstFlag = Sample::secondFlag = false;
    Sample::ResetStatics();
    ExpectInitialValues();
}

TEST(ClassFields, TheWalkVisitsEveryFieldInListOrderWithItsInitialValue) {
    Sample::counts = {9};
    Sample::secondFlag = false;
    std::vector<std::string> names, changed;
    // The generic lambda is compiled once per field type; if constexpr drops the == branch for
    // DateTime, which is compared by InternalValue instead.
    Sample::ForEachClassField([&](const char* field, const auto& value, const auto& initial) {
        names.push_back(field);
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, platform::DateTime>) {
            if (value.InternalValue() != initial.InternalValue()) changed.push_back(field);
        } else if (!(value == initial)) {
            changed.push_back(field);
        }
    });
    EXPECT_EQ(names, (std::vector<std::string>{"count", "rate", "name", "unnamed", "flags", "counts", "self", "when",
                                               "firstFlag", "secondFlag"}));
    // Just the two fields altered above differ: counts is {9} against {1, 2}, secondFlag false
    // against true.
    EXPECT_EQ(changed, (std::vector<std::string>{"counts", "secondFlag"}));
}

}  // namespace
