// Our save streams against a real .NET binary formatter (mono), both ways and byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "persistence/PlayerData.h"
#include "support/GameFixture.h"
#include "support/SaveRecordSupport.h"

using persistence::PlayerData;
using persistence::ReadPlayerData;
using persistence::WritePlayerData;
using namespace testing_support;

namespace {

// Exchanges save records with an outside command through files in a temporary folder. One test
// writes our stream and compares the members the command prints with RecordText; the other has the
// command build a stream from such text, reads it with ReadPlayerData and compares the bytes of
// both writers. RecordText is the common form on both sides, one member to a line. Both tests
// begin with REQUIRE_MONO, which fails them instead of skipping them when no command is
// configured; being an ASSERT, it has to stand directly in the test body to end the test.
#define REQUIRE_MONO()                                                                             \
    ASSERT_FALSE(InteropCommand().empty())                                                         \
        << "mono was not found when the build was configured: install the Debian packages "        \
           "mono-mcs and mono-runtime and configure again"

// A newline at the very end adds no empty entry: "a\nb\n" and "a\nb" both give two lines, so the
// two sides may differ in their last newline.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The sizes are asserted first because the loop indexes both lists with one counter. The ASSERT
// leaves this helper and not the calling test, which goes on with its next check.
void ExpectSameLines(const std::string& got, const std::string& want) {
    std::vector<std::string> g = Lines(got), w = Lines(want);
    ASSERT_EQ(g.size(), w.size());
    for (std::size_t i = 0; i < g.size(); ++i) EXPECT_EQ(g[i], w[i]) << "member " << i + 1;
}

}  // namespace

TEST(SaveInterop, FormatterReadsWhatWeWrite) {
    REQUIRE_MONO();
    TempFolder dir;
    const std::pair<const char*, PlayerData> records[] = {
        {"distinctive", DistinctiveRecord(0)},
        {"distinctive, other Booleans", DistinctiveRecord(1)},
        {"fresh", PlayerData()},
        {"all null", PlayerData(PlayerData::Unallocated{})},
    };
    for (const auto& [why, d] : records) {
        SCOPED_TRACE(why);
        const std::string file = dir.path() + "/ours.dat";
        WriteBytes(file, WritePlayerData(d));
        CommandResult r = RunInterop("print '" + file + "'");
        ASSERT_EQ(r.status, 0) << r.out;
        ExpectSameLines(r.out, RecordText(d));
    }
}

TEST(SaveInterop, WeReadWhatTheFormatterWritesByteForByte) {
    REQUIRE_MONO();
    TempFolder dir;
    for (int seed : {0, 1}) {
        SCOPED_TRACE(seed);
        const PlayerData d = DistinctiveRecord(seed);
        const std::string values = dir.path() + "/values.txt", file = dir.path() + "/theirs.dat";
        WriteText(values, RecordText(d));
        CommandResult r = RunInterop("write '" + values + "' '" + file + "'");
        ASSERT_EQ(r.status, 0) << r.out;
        const std::vector<std::uint8_t> theirs = ReadBytes(file);

        auto read = ReadPlayerData(theirs);
        ASSERT_TRUE(read) << read.error();
        // The full name carries a version, so the test fixes the start and takes the rest from the
        // stream for the writes below.
        EXPECT_TRUE(read.value().libraryName.starts_with("SaveInterop, Version=")) << read.value().libraryName;
        ExpectSameLines(RecordText(read.value().data), RecordText(d));

        // Under the formatter's library name, and with the one layout choice where mono differs
        // (a DateTime[] member recorded as the system class "System.DateTime[]"), the streams
        // are the same bytes.
        const std::string library = read.value().libraryName;
        EXPECT_EQ(WritePlayerData(d, {library, true}), theirs);

        // Our own layout records pastZooSellDate as a primitive array of DateTime: its member
        // type 3 becomes 7 and the class name "System.DateTime[]" the element type 13.
        std::vector<std::uint8_t> expected = theirs;
        const std::string cls = "SaveLoad+PlayerData";
        // Finds the byte holding the member type of pastZooSellDate. After the class name come a
        // four-byte member count, the member names and then one type byte for each member in the
        // same order. If the class name is missing, search gives the end and the ASSERT_LT below
        // stops the test before the index is used.
        std::size_t type = std::size_t(std::search(expected.begin(), expected.end(), cls.begin(), cls.end()) - expected.begin());
        type += cls.size() + 4;
        // Each name is stored behind its length, which takes a single byte as long as the name is
        // shorter than 128 bytes.
        for (const auto& m : PlayerData::Shape().members()) type += 1 + m.name.size();
        type += std::size_t(PlayerData::Shape().Find("pastZooSellDate"));
        ASSERT_LT(type, expected.size());
        ASSERT_EQ(expected[type], 3);
        expected[type] = 7;
        // The first byte is the length prefix, 0x11 = 17 for the 17 characters that follow, so the
        // search pattern is 18 bytes long and the prefix goes away together with the name.
        const std::string name = "\x11System.DateTime[]";
        auto at = std::search(expected.begin(), expected.end(), name.begin(), name.end());
        ASSERT_NE(at, expected.end());
        // Eighteen bytes go and one comes in, so the expected stream is 17 bytes shorter than
        // theirs. The iterator returned by erase has to be used for the insert, as erasing
        // invalidates the old one.
        at = expected.erase(at, at + std::ptrdiff_t(name.size()));
        expected.insert(at, 0x0d);
        EXPECT_EQ(WritePlayerData(d, {library, false}), expected);
    }
}
