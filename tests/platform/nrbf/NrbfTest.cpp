/*
 * Checks that the values of a class are written as the very bytes of the .NET binary formatter and
 * read back from them. SmallShape, SmallValues and kFormatterBytes describe one object as layout,
 * values and bytes, so a change to one needs the same change in the others. Some tests alter a
 * copy of the hex text by searching for a piece of it, which makes its spacing matter too. The
 * rest write small streams of their own to try length prefixes, name limits and slots that do not
 * fit the shape.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace nrbf = platform::nrbf;
using platform::DateTime;
using platform::TimeSpan;

namespace {

// Reads two digits a byte and skips spaces between bytes. A space inside a pair would break the
// pairing, and a single digit left at the end is ignored.
std::vector<std::uint8_t> FromHex(const std::string& hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(std::uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return out;
}

// One member of every kind, as a small class the formatter wrote for us once (mono 6.8,
// assembly "T"): every primitive, a string, a null string, an Int32 array, a 2 x 3 Boolean array
// with cells (0,1) and (1,2) set, a DateTime array of one default element, and a second string.
const nrbf::ClassShape& SmallShape() {
    static const nrbf::ClassShape shape("SaveLoad+PlayerData",
                                        {{"b", nrbf::MemberKind::Boolean},
                                         {"i", nrbf::MemberKind::Int32},
                                         {"f", nrbf::MemberKind::Single},
                                         {"d", nrbf::MemberKind::Double},
                                         {"dt", nrbf::MemberKind::DateTime},
                                         {"ts", nrbf::MemberKind::TimeSpan},
                                         {"s1", nrbf::MemberKind::String},
                                         {"s2", nrbf::MemberKind::String},
                                         {"ia", nrbf::MemberKind::Int32Array, 2},
                                         {"g", nrbf::MemberKind::BooleanGrid, 2, 3},
                                         {"da", nrbf::MemberKind::DateTimeArray, 1},
                                         {"s3", nrbf::MemberKind::String}});
    return shape;
}

std::vector<nrbf::Value> SmallValues() {
    nrbf::Grid<bool> g(2, 3);
    g.at(0, 1) = true;
    g.at(1, 2) = true;
    return {true,
            std::int32_t{7},
            1.5f,
            2.5,
            DateTime::FromInternalValue(637000000000000000ull | (2ull << 62)),  // local kind
            TimeSpan(12345),
            nrbf::String("ab"),
            nrbf::String(),
            nrbf::Array<std::int32_t>({1, 2}),
            nrbf::Array2<bool>(g),
            nrbf::Array<DateTime>(std::vector<DateTime>(1)),
            nrbf::String("cd")};
}

// Numbers are little-endian, so 07000000 is the Int32 7. Strings stand in place as 06 records with
// an id, and 0a is the null one. The arrays are only referred to among the values, as 09 and an
// id, and follow after the class under ids 4 to 6.
const char* kFormatterBytes =
    "00 01000000 ffffffff 01000000 00000000"                                       // header
    "0c 02000000 38 542c2056657273696f6e3d302e302e302e302c2043756c747572653d6e65"  // library
    "757472616c2c205075626c69634b6579546f6b656e3d6e756c6c"
    "05 01000000 13 536176654c6f61642b506c6179657244617461 0c000000"               // class
    "0162 0169 0166 0164 026474 027473 027331 027332 026961 0167 026461 027333"
    "00 00 00 00 00 00 01 01 07 03 03 01"                                           // member types
    "01 08 0b 06 0d 0c 08 11 53797374656d2e426f6f6c65616e5b2c5d"
    "11 53797374656d2e4461746554696d655b5d 02000000"
    "01 07000000 0000c03f 0000000000000440 0080ec012014d788 3930000000000000"      // values
    "06 03000000 02 6162 0a 09 04000000 09 05000000 09 06000000 06 07000000 02 6364"
    "0f 04000000 02000000 08 01000000 02000000"                                     // arrays
    "07 05000000 02 02000000 02000000 03000000 00 01 000100000001"
    "0f 06000000 01000000 0d 0000000000000000"
    "0b";

const char* kLibrary = "T, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace

TEST(NrbfWriter, BytesOfEveryKindMatchTheFormatter) {
    nrbf::WriteOptions mono{kLibrary, true};
    std::vector<nrbf::Value> values = SmallValues();
    EXPECT_EQ(nrbf::Write(SmallShape(), values, mono), FromHex(kFormatterBytes));

    // Our own form records the DateTime array as a primitive array of DateTime (7, then 0x0d)
    // instead of the system class "System.DateTime[]"; nothing else changes.
    std::string own = kFormatterBytes;
    // The searched text is 35 characters long, twelve bytes and eleven spaces. Only the eleventh
    // byte changes, from 03 to 07: the type of the member "da".
    own.replace(own.find("00 00 00 00 00 00 01 01 07 03 03 01"), 35, "00 00 00 00 00 00 01 01 07 03 07 01");
    // These 37 characters are the length byte 11, a space and the 17 bytes of the name in hex. One
    // type byte takes their place.
    own.replace(own.find("11 53797374656d2e4461746554696d655b5d"), 37, "0d");
    EXPECT_EQ(nrbf::Write(SmallShape(), values, {kLibrary, false}), FromHex(own));
}

TEST(NrbfWriter, LengthPrefixesUseSevenBitGroups) {
    struct Case { std::size_t length; const char* prefix; };
    // Each byte holds seven bits, lowest first, with the high bit set while more follow: 300 is 2
    // * 128 + 44, so ac then 02. The lengths sit on the borders: 127 is the last to fit one byte,
    // 16383 the last to fit two, and 2097152 the first to need four.
    const Case cases[] = {{0, "00"}, {1, "01"}, {127, "7f"}, {128, "8001"}, {300, "ac02"}, {16383, "ff7f"},
                          {16384, "808001"}, {2097152, "80808001"}};
    nrbf::ClassShape shape("C", {{"s", nrbf::MemberKind::String}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::vector<nrbf::Value> values{nrbf::String(std::string(c.length, 'z'))};
        std::vector<std::uint8_t> bytes = nrbf::Write(shape, values, {"L"});
        // header 17, library 1+4+2, class 1+4+2+4+2+1+4 = 18; then the string record.
        const std::size_t at = 17 + 7 + 18;
        ASSERT_EQ(bytes[at], 0x06);
        std::vector<std::uint8_t> prefix = FromHex(c.prefix);
        // The prefix comes after the record's type byte and its four-byte id, hence the 5.
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + at + 5, bytes.begin() + at + 5 + prefix.size()), prefix);
        // The last 1 is the 0b that closes the stream.
        EXPECT_EQ(bytes.size(), at + 5 + prefix.size() + c.length + 1);
        // Allows strings of 4 MiB, above the 2 MiB of the longest case.
        auto read = nrbf::Read(bytes, shape, {.maxStringBytes = 4 << 20});
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(std::get<nrbf::String>(read.value().values[0])->size(), c.length);
    }
}

TEST(NrbfReader, ReadsTheFormattersBytesUnderAnyLibraryName) {
    auto read = nrbf::Read(FromHex(kFormatterBytes), SmallShape());
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value().libraryName, kLibrary);
    const std::vector<nrbf::Value>& v = read.value().values;
    const std::vector<nrbf::Value> want = SmallValues();
    EXPECT_EQ(std::get<bool>(v[0]), true);
    EXPECT_EQ(std::get<std::int32_t>(v[1]), 7);
    EXPECT_EQ(std::get<float>(v[2]), 1.5f);
    EXPECT_EQ(std::get<double>(v[3]), 2.5);
    EXPECT_EQ(std::get<DateTime>(v[4]).InternalValue(), std::get<DateTime>(want[4]).InternalValue());
    EXPECT_EQ(std::get<TimeSpan>(v[5]).Ticks(), 12345);
    EXPECT_EQ(std::get<nrbf::String>(v[6]), nrbf::String("ab"));
    // A null string comes back as no value, which is not the same as an empty string.
    EXPECT_FALSE(std::get<nrbf::String>(v[7]).has_value());
    EXPECT_EQ(std::get<nrbf::Array<std::int32_t>>(v[8]), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(std::get<nrbf::Array2<bool>>(v[9]), std::get<nrbf::Array2<bool>>(want[9]));
    ASSERT_TRUE(std::get<nrbf::Array<DateTime>>(v[10]).has_value());
    EXPECT_EQ(std::get<nrbf::Array<DateTime>>(v[10])->at(0).InternalValue(), 0u);
    EXPECT_EQ(std::get<nrbf::String>(v[11]), nrbf::String("cd"));
}

TEST(NrbfReader, StringMemberMayReferToAnEarlierString) {
    // The formatter writes a second member holding the same string object as a reference to it.
    std::string hex = kFormatterBytes;
    // Puts a reference to id 3, the record of "ab", where the 19 characters of the "cd" record
    // stood.
    hex.replace(hex.find("06 07000000 02 6364"), 19, "09 03000000");
    auto read = nrbf::Read(FromHex(hex), SmallShape());
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(std::get<nrbf::String>(read.value().values[11]), nrbf::String("ab"));
}

TEST(NrbfReader, NameLimitsHoldForAStreamOfOurOwnLayout) {
    // Our own layout is recognised whole; a name over the limit is still refused as one by one.
    struct Case { std::int32_t maxNameBytes; const char* error; };
    // The longest member name has 2 bytes, and the grid brings in "System.Boolean[,]" with 17. A
    // limit of 16 gets past the members and stops there, while 17 passes because the limit itself
    // is allowed.
    const Case cases[] = {
        {1, "member name too long (2 bytes)"},
        {16, "system class name too long (17 bytes)"},
        {17, ""},
    };
    const nrbf::ClassShape shape("C", {{"b", nrbf::MemberKind::Boolean},
                                       {"ab", nrbf::MemberKind::Int32},
                                       {"g", nrbf::MemberKind::BooleanGrid, 1, 1}});
    const std::vector<nrbf::Value> values{true, std::int32_t{7}, nrbf::Array2<bool>(nrbf::Grid<bool>(1, 1))};
    const std::vector<std::uint8_t> bytes = nrbf::Write(shape, values, {"L"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxNameBytes);
        auto read = nrbf::Read(bytes, shape, {.maxNameBytes = c.maxNameBytes});
        if (*c.error == 0) {
            EXPECT_TRUE(read) << read.error();
        } else {
            ASSERT_FALSE(read);
            EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
        }
    }
}

TEST(NrbfReader, SlotsOfAnotherShapeAreRefused) {
    std::vector<nrbf::Value> values = SmallValues();
    std::vector<nrbf::ValueSlot> slots;
    // Each slot points into values, where ReadInto puts what it reads, so that vector must not
    // grow or go away while the slots are in use.
    for (nrbf::Value& v : values) slots.push_back(std::visit([](auto& x) -> nrbf::ValueSlot { return &x; }, v));
    const std::vector<std::uint8_t> bytes = nrbf::Write(SmallShape(), values, {"L"});
    // The Boolean member now has an Int32 slot and the Int32 member a Boolean one.
    std::swap(slots[0], slots[1]);
    EXPECT_FALSE(nrbf::ReadInto(bytes, SmallShape(), slots));
    // Leaves eleven slots for twelve members.
    slots.pop_back();
    EXPECT_FALSE(nrbf::ReadInto(bytes, SmallShape(), slots));
}
