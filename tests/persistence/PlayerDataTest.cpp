/*
 * Checks the binary form of the save record: values go from a PlayerData through WritePlayerData
 * into bytes and back through ReadPlayerData, which gives the data, a flag per member for its
 * presence, the library name, or an error text. Records are compared as text, one line per member,
 * so a mismatch can be traced to its member. LayoutOf works out where each part of the file lies
 * without asking the writer, and the tests use those offsets to inspect or damage exact bytes.
 * Changing the member table shifts these offsets and also the fixed totals, such as 573 members
 * and 20009 bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

#include "persistence/PlayerData.h"
#include "support/SaveRecordSupport.h"

using persistence::PlayerData;
using persistence::ReadPlayerData;
using persistence::WritePlayerData;
using testing_support::DistinctiveRecord;
using testing_support::RecordText;
using testing_support::ValueText;
namespace nrbf = platform::nrbf;

namespace {

// Splits the text of a record so that two records can be compared line by line. A line end at the
// very end adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The sizes are asserted first because the loop runs over the lines of one record and indexes the
// other with the same number. A failed assertion leaves only this function, so the calling test
// carries on.
void ExpectSameRecord(const PlayerData& got, const PlayerData& want) {
    std::vector<std::string> g = Lines(RecordText(got)), w = Lines(RecordText(want));
    ASSERT_EQ(g.size(), w.size());
    for (std::size_t i = 0; i < g.size(); ++i) EXPECT_EQ(g[i], w[i]) << "member " << i + 1;
}

// Where the parts of the class record and each member value start, worked out from the member
// table and the values independently of the writer.
struct Layout {
    // Offsets from the start of the file, in file order: the class record, its member count, the
    // member names, one type byte per member, the extra type information, the member values, and
    // the array records that follow the last value.
    std::size_t classRecord = 0, memberCount = 0, names = 0, types = 0, infos = 0, values = 0, arrays = 0;
    std::vector<std::size_t> value;  // per member
    std::vector<std::int32_t> id;    // per member: the string or array id, 0 for none
    // The whole file, including the one-byte end record.
    std::size_t length = 0;
};

// Size of a length prefix that carries seven bits in each byte: 127 needs one byte and 128 needs
// two. For 303, one shift leaves 2, so the result is 2.
std::size_t PrefixedSize(std::size_t n) {
    std::size_t p = 1;
    while (n >= 0x80) n >>= 7, ++p;
    return p;
}

// Walks the members once in table order, adding up sizes. The result holds only for this record
// and library name, since strings, nulls and the name's length all move what comes after them.
Layout LayoutOf(const PlayerData& d, const std::string& library = "Pellbrook") {
    const auto& members = PlayerData::Shape().members();
    std::vector<nrbf::Value> values = d.ToValues();
    Layout l;
    // The 17-byte header, then the library record: type byte, four-byte id, length prefix and
    // name. For "Pellbrook" that is 17 + 1 + 4 + 1 + 9 = 32.
    l.classRecord = 17 + 1 + 4 + PrefixedSize(library.size()) + library.size();
    // Type byte, four-byte object id, one-byte length prefix and the 19 characters of the class
    // name.
    l.memberCount = l.classRecord + 1 + 4 + 1 + 19;
    l.names = l.memberCount + 4;
    std::size_t at = l.names;
    for (const auto& m : members) at += PrefixedSize(m.name.size()) + m.name.size();
    l.types = at;
    l.infos = at += members.size();
    // A string needs no extra type information. A grid names its system class, 17 characters and a
    // length prefix, hence 18. The other kinds take one byte for their primitive type.
    for (const auto& m : members)
        at += m.kind == nrbf::MemberKind::String ? 0 : m.kind == nrbf::MemberKind::BooleanGrid ? 18 : 1;
    at += 4;  // library id
    l.values = at;
    // Ids 1 and 2 are already taken by the class record and the library. Strings and arrays share
    // the numbers that follow, in member order.
    std::int32_t nextId = 3;
    // Array contents come after all the values, so their size is summed apart and added at the
    // end.
    std::size_t arrayBytes = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        l.value.push_back(at);
        l.id.push_back(0);
        const nrbf::Value& v = values[i];
        const std::string text = ValueText(v);
        switch (members[i].kind) {
            case nrbf::MemberKind::Boolean: at += 1; break;
            case nrbf::MemberKind::Int32:
            case nrbf::MemberKind::Single: at += 4; break;
            case nrbf::MemberKind::Double:
            case nrbf::MemberKind::DateTime:
            case nrbf::MemberKind::TimeSpan: at += 8; break;
            case nrbf::MemberKind::String:
                // A null takes one byte and uses up no id, so it also shifts the ids of the
                // members behind it. Any other string is stored in place: type byte, four-byte id,
                // length prefix and bytes.
                if (text == "null") {
                    at += 1;
                } else {
                    std::size_t n = std::get<nrbf::String>(v)->size();
                    l.id.back() = nextId++;
                    at += 5 + PrefixedSize(n) + n;
                }
                break;
            default: {
                if (text == "null") {
                    at += 1;
                    break;
                }
                l.id.back() = nextId++;
                // The value of an array member is only a reference, a type byte and a four-byte
                // id. The contents are counted in arrayBytes.
                at += 5;
                const auto& m = members[i];
                // Bytes per element: one for a Boolean, eight for a date-time, four for Int32 and
                // Single.
                std::size_t element = m.kind == nrbf::MemberKind::BooleanArray || m.kind == nrbf::MemberKind::BooleanGrid ? 1
                                      : m.kind == nrbf::MemberKind::DateTimeArray                                       ? 8
                                                                                                                        : 4;
                // A grid has 20 bytes ahead of its cells, so 40 x 4 takes 180. A plain array has
                // 10, so 40 Int32 elements take 10 + 160 = 170. Later tests step back from the end
                // of the file by these two sizes.
                arrayBytes += m.kind == nrbf::MemberKind::BooleanGrid ? 1 + 4 + 1 + 4 + 8 + 2 + std::size_t(m.length * m.columns)
                                                                       : 1 + 4 + 4 + 1 + element * std::size_t(m.length);
            }
        }
    }
    l.arrays = at;
    l.length = at + arrayBytes + 1;
    return l;
}

// Callers use the result as an index into the layout's vectors, so the name must be one from the
// member table.
int MemberIndex(const char* name) { return PlayerData::Shape().Find(name); }

}  // namespace

// Compares the shape in the code with a tab-separated table of number, name and type. Order
// matters as much as content, because members are matched by position.
TEST(SaveRecord, MembersFollowTheMemberTable) {
    std::ifstream in(PELLBROOK_SAVE_MEMBERS);
    ASSERT_TRUE(in) << PELLBROOK_SAVE_MEMBERS;
    std::string line;
    // The first line is read and dropped; the members start on the second.
    std::getline(in, line);
    const auto& members = PlayerData::Shape().members();
    ASSERT_EQ(members.size(), 573u);
    // Indexed by the numeric value of MemberKind, so the order here must follow the enum: single
    // values first, then the arrays, and the grid last.
    const char* kindNames[] = {"Boolean", "Int32", "Single", "Double", "DateTime", "TimeSpan", "String",
                               "Boolean", "Int32", "Single", "DateTime", "Boolean"};
    // Declared outside the loop so that the final check can tell when the table ends before the
    // shape does.
    std::size_t i = 0;
    for (; std::getline(in, line); ++i) {
        // Stops before indexing past the last member if the table has more lines than the shape.
        ASSERT_LT(i, members.size());
        std::istringstream row(line);
        std::string no, name, type;
        std::getline(row, no, '\t');
        std::getline(row, name, '\t');
        std::getline(row, type);
        const nrbf::MemberSpec& m = members[i];
        EXPECT_EQ(no, std::to_string(i + 1));
        EXPECT_EQ(m.name, name);
        std::string want = kindNames[std::size_t(m.kind)];
        // The grid is tested first because it would also pass the comparison below. Its text ends
        // in "40 × 4", with the multiplication sign given as UTF-8 bytes, while a plain array
        // reads like "Int32 array of 40".
        if (m.kind == nrbf::MemberKind::BooleanGrid)
            want += " array, 2 dimensions of " + std::to_string(m.length) + " \xc3\x97 " + std::to_string(m.columns);
        else if (m.kind >= nrbf::MemberKind::BooleanArray)
            want += " array of " + std::to_string(m.length);
        EXPECT_EQ(type, want) << name;
    }
    EXPECT_EQ(i, members.size());
}

TEST(SaveRecord, ConstructorAllocatesTheArraysOnly) {
    PlayerData d;
    EXPECT_EQ(d.animCount->size(), 40u);
    EXPECT_EQ(d.animMaxCount->size(), 40u);
    EXPECT_EQ(d.pastZooValue->size(), 200u);
    EXPECT_EQ(d.pastZooSellDate->size(), 200u);
    EXPECT_EQ(d.pickRareAnimalInt->size(), 3u);
    EXPECT_EQ(d.animalUnlockedBool->size(), 20u);
    EXPECT_EQ(d.cheatUsedBool->size(), 70u);
    EXPECT_EQ(d.statueProgress->size(), 8u);
    EXPECT_EQ(d.speciesUnlocked->rows, 40);
    EXPECT_EQ(d.speciesUnlocked->columns, 4);
    EXPECT_EQ(d.speciesUnlocked->cells.size(), 160u);
    EXPECT_EQ(d.cash, 0.0f);
    EXPECT_FALSE(d.costumeChoice.has_value());
    EXPECT_EQ(d.nextCommentTime.InternalValue(), 0u);
    EXPECT_EQ(d.timeUntilNextGem.Ticks(), 0);
    int allocated = 0;
    // Goes through the members without naming them, so a new member with a default other than zero
    // or null is caught too. Arrays are told apart by the "a:" or "g:" that starts their text.
    for (const nrbf::Value& v : d.ToValues()) {
        const std::string t = ValueText(v);
        if (t.starts_with("a:") || t.starts_with("g:")) {
            ++allocated;
            // An optional pair of dimensions, then nothing but zeros separated by commas.
            EXPECT_TRUE(std::regex_match(t, std::regex("[ag]:([0-9]+,[0-9]+:)?0+(,0+)*"))) << t;
        } else {
            EXPECT_TRUE(t == "null" || std::regex_match(t, std::regex("0+"))) << t;
        }
    }
    EXPECT_EQ(allocated, 27);

    // Built with this tag, a record starts with its arrays null, which lets a missing array be
    // told from one filled with zeros.
    PlayerData read{PlayerData::Unallocated{}};
    EXPECT_FALSE(read.animCount.has_value());
    EXPECT_FALSE(read.speciesUnlocked.has_value());
}

TEST(SaveRecord, EveryMemberRoundTrips) {
    const std::string defaults = RecordText(PlayerData());
    for (int seed : {0, 1}) {
        SCOPED_TRACE(seed);
        PlayerData d = DistinctiveRecord(seed);
        // With seed 0 each member must differ from its default. Otherwise a member that was never
        // written or read would still compare equal at the end.
        if (seed == 0) {
            std::vector<std::string> a = Lines(RecordText(d)), b = Lines(defaults);
            for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NE(a[i], b[i]) << "not distinctive: member " << i + 1;
        }
        std::vector<std::uint8_t> bytes = WritePlayerData(d);
        auto read = ReadPlayerData(bytes);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(read.value().libraryName, "Pellbrook");
        // Presence is counted apart from the values, as a member marked absent could still hold
        // the right value.
        EXPECT_EQ(std::count(read.value().present.begin(), read.value().present.end(), true), 573);
        ExpectSameRecord(read.value().data, d);
    }
    // Null strings and arrays stay null; another library name is read all the same.
    PlayerData empty{PlayerData::Unallocated{}};
    auto read = ReadPlayerData(WritePlayerData(empty, {"Assembly-CSharp, Version=0.0.0.0"}));
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value().libraryName, "Assembly-CSharp, Version=0.0.0.0");
    ExpectSameRecord(read.value().data, empty);
}

TEST(SaveRecord, FileLengthAndClassRecordStart) {
    // Three records that take different paths through the layout: zeroed arrays with null strings,
    // distinctive values, and nulls for both strings and arrays.
    for (const PlayerData& d : {PlayerData(), DistinctiveRecord(0), PlayerData(PlayerData::Unallocated{})}) {
        std::vector<std::uint8_t> bytes = WritePlayerData(d);
        Layout l = LayoutOf(d);
        EXPECT_EQ(bytes.size(), l.length);
    }
    std::vector<std::uint8_t> bytes = WritePlayerData(PlayerData());
    // A fixed total, so that an error shared by the writer and LayoutOf would still show.
    EXPECT_EQ(bytes.size(), 20009u);
    const std::string start = "\x05\x01\x00\x00\x00\x13SaveLoad+PlayerData\x3d\x02\x00\x00\x0byesSaveFile\x11welcomeScreenDone\x04"
                              "cash\x07science";
    ASSERT_GT(bytes.size(), 32 + start.size());
    EXPECT_EQ(std::string(bytes.begin() + 32, bytes.begin() + 32 + std::ptrdiff_t(start.size())), start);
    // The length is given because the text contains zero bytes; without it the string would end at
    // the first of them. The 32 bytes are the header and the library record, up to where the class
    // record starts.
    const std::string head("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x0c\x02\x00\x00\x00\x09Pellbrook", 32);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 32), head);
    EXPECT_EQ(bytes.back(), 0x0b);
}

TEST(SaveRecord, DateTimeAndGridBytes) {
    PlayerData d;
    const std::uint64_t local = 0x8000000000000000ull | 638500000000000000ull;
    d.nextCommentTime = platform::DateTime::FromInternalValue(local);
    // Minus one tick has all 64 bits set, so it must appear as eight 0xff bytes, which shows that
    // the sign survives.
    d.timeUntilNextGem = platform::TimeSpan(-1);
    // Cells chosen to tell row order from column order: with four columns they land at 0 x 4 + 1 =
    // 1, 39 x 4 + 3 = 159 and 2 x 4 + 0 = 8.
    d.speciesUnlocked->at(0, 1) = true;
    d.speciesUnlocked->at(39, 3) = true;
    d.speciesUnlocked->at(2, 0) = true;
    std::vector<std::uint8_t> bytes = WritePlayerData(d);
    Layout l = LayoutOf(d);

    auto at = [&](std::size_t offset, std::size_t n) {
        return std::vector<std::uint8_t>(bytes.begin() + std::ptrdiff_t(offset), bytes.begin() + std::ptrdiff_t(offset + n));
    };
    // Ticks in the low 62 bits, the local kind in the top two, little-endian.
    std::vector<std::uint8_t> want;
    for (int i = 0; i < 8; ++i) want.push_back(std::uint8_t(local >> (8 * i)));
    EXPECT_EQ(at(l.value[std::size_t(MemberIndex("nextCommentTime"))], 8), want);
    EXPECT_EQ(at(l.value[std::size_t(MemberIndex("timeUntilNextGem"))], 8), std::vector<std::uint8_t>(8, 0xff));
    EXPECT_EQ(at(l.value[std::size_t(MemberIndex("gemTimeStart"))], 8), std::vector<std::uint8_t>(8, 0x00));

    // The member type information names the system class; the value is a reference; the array
    // record is a rectangular binary array of 40 x 4 Booleans, row by row, the last array written.
    const std::string grid = "System.Boolean[,]";
    // The search covers only the type information, so the name cannot be matched anywhere else.
    // The byte just before it is its length prefix, 17.
    auto found = std::search(bytes.begin() + std::ptrdiff_t(l.infos), bytes.begin() + std::ptrdiff_t(l.values), grid.begin(), grid.end());
    EXPECT_EQ(*(found - 1), 17);
    const int m = MemberIndex("speciesUnlocked");
    const std::int32_t id = l.id[std::size_t(m)];
    EXPECT_EQ(id, 28);  // the strings are null: ids count the arrays from 3; this is the 26th
    EXPECT_EQ(at(l.value[std::size_t(m)], 5), (std::vector<std::uint8_t>{9, std::uint8_t(id), 0, 0, 0}));
    // Before the last array (animalSpeciesInt: 1 + 4 + 4 + 1 + 160 bytes) and the end record.
    const std::size_t record = bytes.size() - 1 - 170 - 180;
    // In order: record type, id, rectangular kind, rank 2, lengths 40 and 4, and the element type.
    // These 20 bytes and the 160 cells make up the 180 subtracted above.
    std::vector<std::uint8_t> head{7, std::uint8_t(id), 0, 0, 0, 2, 2, 0, 0, 0, 40, 0, 0, 0, 4, 0, 0, 0, 0, 1};
    EXPECT_EQ(at(record, head.size()), head);
    std::vector<std::uint8_t> cells(160, 0);
    cells[0 * 4 + 1] = cells[39 * 4 + 3] = cells[2 * 4 + 0] = 1;
    EXPECT_EQ(at(record + head.size(), 160), cells);
}

// Records of older versions lack the members added later. From the load's version gates: version
// 29 records lack `cheatUsedBool` and everything gated after it (members 549-570 and 573), version
// 45 records the statues and skins (564-570, 573), version 67 records the skins (566-570, 573).
TEST(SaveRecord, OlderRecordsReadWithDefaults) {
    // The member number counts from 1, as in the table, while the loops below count from 0.
    struct Case { int version; int firstLacking; };
    const Case cases[] = {{29, 549}, {45, 564}, {67, 566}};
    const auto& all = PlayerData::Shape().members();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Members 571 and 572 are kept although they lie behind the first lacking one. For version
        // 67 this drops 566 to 570 and 573, six members in all.
        auto lacks = [&](std::size_t i) { return int(i) + 1 >= c.firstLacking && int(i) + 1 != 571 && int(i) + 1 != 572; };
        std::vector<nrbf::MemberSpec> members;
        std::vector<nrbf::Value> values;
        // Starts from distinctive values, so a member that wrongly fell back to its default would
        // differ from what was saved.
        PlayerData d = DistinctiveRecord(0);
        d.versionNumber = c.version;
        std::vector<nrbf::Value> full = d.ToValues();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (lacks(i)) continue;
            members.push_back(all[i]);
            values.push_back(full[i]);
        }
        // The class name stays the same and only the member list is shorter. The record is written
        // through the general writer because it takes a shape of its own.
        nrbf::ClassShape older(PlayerData::kClassName, members);
        auto read = ReadPlayerData(nrbf::Write(older, values, {"Assembly-CSharp"}));
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(read.value().data.versionNumber, c.version);
        std::vector<nrbf::Value> got = read.value().data.ToValues();
        // Runs over the full table again: a member that was left out must be marked absent and
        // hold the default of its kind, and the others must hold what was saved.
        for (std::size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(all[i].name);
            EXPECT_EQ(read.value().present[i], !lacks(i));
            EXPECT_EQ(ValueText(got[i]), lacks(i) ? ValueText(nrbf::DefaultValue(all[i].kind)) : ValueText(full[i]));
        }
        if (c.version == 29) {
            // The array stays null here, whereas a newly constructed PlayerData would hold 70
            // zeros.
            EXPECT_FALSE(read.value().data.cheatUsedBool.has_value());
        }
        EXPECT_FALSE(read.value().data.speciesUnlocked.has_value());
        EXPECT_FALSE(read.value().data.speciesPackPurchasedBool);
        // A lacking Boolean would read as false, so this true was taken from the record.
        EXPECT_TRUE(read.value().data.GDPRbool);
    }
}

// Each case takes an intact file, makes one edit at a computed offset and expects a particular
// error. The second part cuts the file at each possible length.
TEST(SaveRecord, CorruptedFilesAreRejected) {
    const PlayerData d = DistinctiveRecord(0);
    const std::vector<std::uint8_t> good = WritePlayerData(d);
    const Layout l = LayoutOf(d);
    // The edits below rely on the layout matching the file, and on the unedited file being
    // readable. If either failed, a rejection would prove nothing about the edit.
    ASSERT_EQ(good.size(), l.length);
    ASSERT_TRUE(ReadPlayerData(good));

    using Bytes = std::vector<std::uint8_t>;
    // Overwrites four bytes in place, lowest first, so the file keeps its length and later offsets
    // stay valid.
    auto put32 = [](Bytes& b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    };
    auto member = [&](const char* name) { return l.value[std::size_t(MemberIndex(name))]; };
    // The first array record: animCount, 40 Int32 elements.
    const std::size_t firstArray = l.arrays;
    const std::size_t costume = member("costumeChoice");  // 06, id, two-byte length 303, bytes
    // Gives the size of the buffer if the text is not found, so callers must search for text that
    // is present before they index from the result.
    auto find = [](const Bytes& b, const std::string& s) {
        return std::size_t(std::search(b.begin(), b.end(), s.begin(), s.end()) - b.begin());
    };
    // The grid record: before the last array (animalSpeciesInt, 170 bytes) and the end record.
    const std::size_t grid = good.size() - 1 - 170 - 180;
    // The message needs to be only a part of the error text. An empty one accepts any error, as
    // for the 40 x 5 grid.
    struct Case { const char* why; std::function<void(Bytes&)> edit; const char* message; };
    // Offsets inside a record follow the sizes in LayoutOf. For a plain array, the id is at 1, the
    // length at 5, the element type at 9 and the first element at 10; the next record starts at
    // 170 for animCount. For the grid, the rank is at 6 and the column count at 14.
    const std::vector<Case> cases = {
        {"no header", [](Bytes& b) { b[0] = 1; }, "no serialization header"},
        {"format version 2", [](Bytes& b) { b[9] = 2; }, "unknown format version"},
        {"root is another object", [&](Bytes& b) { put32(b, 1, 5); }, "not the root object"},
        {"class record type", [&](Bytes& b) { b[l.classRecord] = 4; }, "unexpected record type 4"},
        {"library record type", [&](Bytes& b) { b[17] = 0x0d; }, "unexpected record type 13"},
        {"array record type", [&](Bytes& b) { b[firstArray] = 0x10; }, "unexpected record type 16"},
        {"member value record type", [&](Bytes& b) { b[member("animCount")] = 0x08; }, "unexpected record type 8"},
        {"string where an array is", [&](Bytes& b) { b[member("animCount")] = 0x06; }, "string record for array"},
        {"end record type", [](Bytes& b) { b.back() = 0x0c; }, "stream ends early"},
        {"class name", [&](Bytes& b) { b[find(b, "PlayerData") + 9] = 'b'; }, "unexpected class"},
        {"unknown member", [&](Bytes& b) { b[find(b, "yesSaveFile") + 10] = 'f'; }, "unknown member \"yesSaveFilf\""},
        {"member twice", [&](Bytes& b) { b[find(b, "help2Shown") + 4] = '1'; }, "member \"help1Shown\" twice"},
        {"member type", [&](Bytes& b) { b[l.types] = 1; }, "unexpected type"},
        {"member primitive type", [&](Bytes& b) { b[l.infos] = 8; }, "unexpected type"},
        {"unknown library", [&](Bytes& b) { put32(b, l.values - 4, 9); }, "unknown library 9"},
        {"Boolean value 2", [&](Bytes& b) { b[l.values] = 2; }, "Boolean value 2"},
        {"date-time ticks beyond year 9999",
         [&](Bytes& b) { put32(b, member("nextCommentTime") + 4, 0x3fffffff); }, "ticks out of range"},
        {"huge member count", [&](Bytes& b) { put32(b, l.memberCount, 0x7fffffff); }, "member count out of range"},
        {"negative member count", [&](Bytes& b) { put32(b, l.memberCount, 0xffffffff); }, "member count out of range"},
        {"huge string length",
         [&](Bytes& b) {
             // The two-byte prefix sits behind the type byte and the id, at 5 and 6. It is
             // replaced by five bytes that encode 0x7fffffff: four times seven set bits, then
             // three more.
             b.erase(b.begin() + std::ptrdiff_t(costume + 5), b.begin() + std::ptrdiff_t(costume + 7));
             const std::uint8_t p[] = {0xff, 0xff, 0xff, 0xff, 0x07};
             b.insert(b.begin() + std::ptrdiff_t(costume + 5), std::begin(p), std::end(p));
         },
         "string too long"},
        {"length prefix of six bytes",
         [&](Bytes& b) {
             // Five bytes that each announce another one, so the prefix runs into a sixth, while a
             // 32-bit length needs five at most.
             const std::uint8_t p[] = {0x80, 0x80, 0x80, 0x80, 0x80, 0x00};
             b.erase(b.begin() + std::ptrdiff_t(costume + 5), b.begin() + std::ptrdiff_t(costume + 7));
             b.insert(b.begin() + std::ptrdiff_t(costume + 5), std::begin(p), std::end(p));
         },
         "bad length prefix"},
        {"huge name length", [&](Bytes& b) { b[l.classRecord + 5] = 0xff; }, "class name too long"},
        {"huge array length", [&](Bytes& b) { put32(b, firstArray + 5, 0x7fffffff); }, "array length out of range"},
        {"negative array length", [&](Bytes& b) { put32(b, firstArray + 5, 0xfffffff0); }, "array length out of range"},
        {"wrong array length",
         [&](Bytes& b) {
             // One element is removed to match the lowered count, so the stream itself stays well
             // formed and only the comparison with the member's expected 40 can fail.
             put32(b, firstArray + 5, 39);
             b.erase(b.begin() + std::ptrdiff_t(firstArray + 10), b.begin() + std::ptrdiff_t(firstArray + 14));
         },
         "array of member \"animCount\" has the wrong length"},
        {"grid of 40 x 5", [&](Bytes& b) { b[grid + 14] = 5; }, ""},
        {"grid of rank 3", [&](Bytes& b) { b[grid + 6] = 3; }, "rank 2"},
        {"array element type", [&](Bytes& b) { b[firstArray + 9] = 0x0b; }, "another type"},
        {"duplicate ids", [&](Bytes& b) { put32(b, firstArray + 170 + 1, std::uint32_t(l.id[std::size_t(MemberIndex("animCount"))])); },
         "duplicate id"},
        {"duplicate string id", [&](Bytes& b) { put32(b, costume + 1, 2); }, "duplicate id 2"},
        {"id zero", [&](Bytes& b) { put32(b, firstArray + 1, 0); }, "not positive"},
        {"reference to nothing", [&](Bytes& b) { put32(b, member("animCount") + 1, 999); }, "reference to unknown object 999"},
        {"missing end record", [](Bytes& b) { b.pop_back(); }, "no end record"},
        {"data after the end record", [](Bytes& b) { b.push_back(0); }, "data after the end record"},
        {"empty file", [](Bytes& b) { b.clear(); }, "stream ends early"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case edits its own copy, so the damage does not add up and the offsets hold again.
        Bytes b = good;
        c.edit(b);
        auto read = ReadPlayerData(b);
        // Asserted rather than expected, because the error text may be asked for only when reading
        // failed.
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().find(c.message), std::string::npos) << read.error();
    }
    // Cut short anywhere.
    for (std::size_t n = 0; n < good.size(); ++n) {
        // Passes only the first n bytes, from an empty file up to one that lacks just its end
        // record. No length may be accepted, and each failure must come with a text.
        auto read = ReadPlayerData(std::span(good.data(), n));
        ASSERT_FALSE(read) << "cut at " << n;
        ASSERT_FALSE(read.error().empty());
    }
}
