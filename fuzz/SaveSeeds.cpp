// Writes the fuzz seed corpus: valid save streams from our writer (a fresh record, records with
// every member set, one with null arrays and strings, one in mono's layout, an older record).
#include <cstdio>
#include <fstream>
#include <string>

#include "persistence/PlayerData.h"

namespace nrbf = platform::nrbf;
using persistence::PlayerData;

namespace {

// Binary mode keeps bytes that look like line ends from being translated. Errors are not reported
// here; main reads the seeds back at the end.
void Save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Fills a record through its value list, so a member added to the list needs no change here as
// long as its type has a branch below. Each value comes from its index plus the seed: with seed 1,
// an int at index 4 gets 5 * 7919 = 39595.
PlayerData Filled(int seed) {
    PlayerData d;
    std::vector<nrbf::Value> values = d.ToValues();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int n = int(i) + seed;
        std::visit(
            [&](auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, bool>) x = n % 2 == 0;
                if constexpr (std::is_same_v<T, std::int32_t>) x = n * 7919;
                if constexpr (std::is_same_v<T, float>) x = float(n) * 1.25f;
                if constexpr (std::is_same_v<T, double>) x = n / 7.0;
                // As in .NET, the top two bits hold the kind (2 is local time) and the other 62
                // the ticks, so n moves the date by 100 ns steps.
                if constexpr (std::is_same_v<T, platform::DateTime>)
                    x = platform::DateTime::FromInternalValue((2ull << 62) | (637000000000000000ull + std::uint64_t(n)));
                // Ten million ticks of 100 ns are one second, so the span is n seconds.
                if constexpr (std::is_same_v<T, platform::TimeSpan>) x = platform::TimeSpan(n * 10000000LL);
                if constexpr (std::is_same_v<T, nrbf::String>) x = "seed " + std::to_string(n);
                // The array branches overwrite elements and keep the lengths. They dereference x,
                // so they need the arrays a default-constructed record allocates.
                if constexpr (std::is_same_v<T, nrbf::Array<std::int32_t>>)
                    for (std::size_t k = 0; k < x->size(); ++k) (*x)[k] = n + int(k);
                if constexpr (std::is_same_v<T, nrbf::Array<bool>>)
                    for (std::size_t k = 0; k < x->size(); ++k) (*x)[k] = (n + k) % 2;
                if constexpr (std::is_same_v<T, nrbf::Array2<bool>>)
                    for (std::size_t k = 0; k < x->cells.size(); ++k) x->cells[k] = k % 3 == 0;
            },
            values[i]);
    }
    return PlayerData::FromValues(std::move(values));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pellbrook_save_seeds <folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    Save(dir + "/fresh.dat", persistence::WritePlayerData(PlayerData()));
    Save(dir + "/filled.dat", persistence::WritePlayerData(Filled(1)));
    Save(dir + "/null.dat", persistence::WritePlayerData(PlayerData(PlayerData::Unallocated{})));
    Save(dir + "/mono.dat", persistence::WritePlayerData(Filled(2), {"SaveInterop, Version=0.0.0.0", true}));
    // An older record: the members up to `cheatUsedBool`.
    const auto& all = PlayerData::Shape().members();
    // Members and values match by position, so both lists are cut at 548. A member inserted before
    // that point would shift what the older record contains.
    std::vector<nrbf::MemberSpec> members(all.begin(), all.begin() + 548);
    std::vector<nrbf::Value> values = Filled(3).ToValues();
    values.resize(548);
    Save(dir + "/older.dat", nrbf::Write(nrbf::ClassShape(PlayerData::kClassName, members), values));
    // A name listed here must match a file saved above. The first seed the reader rejects ends the
    // program with status 1.
    for (const char* name : {"fresh", "filled", "null", "mono", "older"}) {
        std::ifstream in(dir + "/" + name + ".dat", std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        if (!persistence::ReadPlayerData(bytes)) {
            std::fprintf(stderr, "seed %s does not read back\n", name);
            return 1;
        }
    }
    return 0;
}
