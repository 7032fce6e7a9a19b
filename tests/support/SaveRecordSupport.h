#pragma once
// Test and benchmark support for the save record: a record with a distinctive value in every
// member, the member values as text (the line format of the mono interop program, bit-exact), and
// running that program.
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/PlayerData.h"

namespace testing_support {

namespace nrbf = platform::nrbf;

// The warning a load logs when its file holds `bytes`: the fixed words, then the reader's reason.
template <class Bytes>
std::string LoadFailureLine(const Bytes& bytes) {
    const std::vector<std::uint8_t> data(std::begin(bytes), std::end(bytes));
    return "Load Exception Error, Attempting to load backup: " + persistence::ReadPlayerData(data).error();
}

inline std::string Hex(std::uint64_t v, int digits) {
    static const char* d = "0123456789abcdef";
    std::string s(std::size_t(digits), '0');
    for (int i = digits - 1; i >= 0; --i, v >>= 4) s[std::size_t(i)] = d[v & 15];
    return s;
}

inline std::string ScalarText(bool v) { return v ? "1" : "0"; }
inline std::string ScalarText(std::int32_t v) { return std::to_string(v); }
inline std::string ScalarText(float v) { return Hex(std::bit_cast<std::uint32_t>(v), 8); }
inline std::string ScalarText(double v) { return Hex(std::bit_cast<std::uint64_t>(v), 16); }
inline std::string ScalarText(const platform::DateTime& v) { return Hex(v.InternalValue(), 16); }
inline std::string ScalarText(const platform::TimeSpan& v) { return std::to_string(v.Ticks()); }

// One member value in the interop program's text form.
inline std::string ValueText(const nrbf::Value& value) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, nrbf::String>) {
                if (!x) return "null";
                std::string s = "s:";
                for (unsigned char c : *x) s += Hex(c, 2);
                return s;
            } else if constexpr (std::is_same_v<T, nrbf::Array2<bool>>) {
                if (!x) return "null";
                std::string s = "g:" + std::to_string(x->rows) + "," + std::to_string(x->columns) + ":";
                for (std::size_t i = 0; i < x->cells.size(); ++i) s += (i ? "," : "") + ScalarText(bool(x->cells[i]));
                return s;
            } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                                 std::is_same_v<T, double> || std::is_same_v<T, platform::DateTime> ||
                                 std::is_same_v<T, platform::TimeSpan>) {
                return ScalarText(x);
            } else {
                if (!x) return "null";
                std::string s = "a:";
                for (std::size_t i = 0; i < x->size(); ++i) {
                    using E = typename std::decay_t<decltype(*x)>::value_type;
                    s += (i ? "," : "") + ScalarText(E((*x)[i]));
                }
                return s;
            }
        },
        value);
}

// "name<TAB>value" lines for every member, in stored order.
inline std::string RecordText(const persistence::PlayerData& d) {
    const auto& members = persistence::PlayerData::Shape().members();
    std::vector<nrbf::Value> values = d.ToValues();
    std::string s;
    for (std::size_t i = 0; i < members.size(); ++i) s += members[i].name + "\t" + ValueText(values[i]) + "\n";
    return s;
}

// A record in which member i holds a value that no other member and no default holds (Booleans
// alternate with the member number and `seed`).
inline persistence::PlayerData DistinctiveRecord(int seed = 0) {
    using persistence::PlayerData;
    std::vector<nrbf::Value> values = PlayerData().ToValues();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::int32_t n = std::int32_t(i) + 1 + 1000 * seed;
        std::visit(
            [&](auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, bool>) x = (n + seed) % 2 == 0 || seed == 0;
                if constexpr (std::is_same_v<T, std::int32_t>) x = (n % 2 ? -1 : 1) * std::int32_t(std::int64_t(n) * 1000003 % 2000000000);
                if constexpr (std::is_same_v<T, float>) x = float(n) + 0.375f;
                if constexpr (std::is_same_v<T, double>) x = 1.0 / 3.0 + n;
                if constexpr (std::is_same_v<T, platform::DateTime>)
                    x = platform::DateTime::FromInternalValue(
                        (std::uint64_t(n % 3) << 62) | std::uint64_t(637000000000000000LL + 123456789LL * n));
                if constexpr (std::is_same_v<T, platform::TimeSpan>) x = platform::TimeSpan(-36000000000LL * n - 7);
                if constexpr (std::is_same_v<T, nrbf::String>) x = "Zoo \xc3\xbc \xf0\x9f\x90\x98 #" + std::to_string(n);
                if constexpr (std::is_same_v<T, nrbf::Array2<bool>>)
                    for (std::size_t k = 0; k < x->cells.size(); ++k) x->cells[k] = (k + std::size_t(n)) % 3 == 0;
                if constexpr (std::is_same_v<T, nrbf::Array<bool>>)
                    for (std::size_t k = 0; k < x->size(); ++k) (*x)[k] = (k + std::size_t(n)) % 3 != 1;
                if constexpr (std::is_same_v<T, nrbf::Array<std::int32_t>>)
                    for (std::size_t k = 0; k < x->size(); ++k) (*x)[k] = n * 1000 + std::int32_t(k) * (k % 2 ? -1 : 1);
                if constexpr (std::is_same_v<T, nrbf::Array<float>>)
                    for (std::size_t k = 0; k < x->size(); ++k) (*x)[k] = float(n) * 1000.0f + float(k) + 0.5f;
                if constexpr (std::is_same_v<T, nrbf::Array<platform::DateTime>>)
                    for (std::size_t k = 0; k < x->size(); ++k)
                        (*x)[k] = platform::DateTime::FromInternalValue(
                            (std::uint64_t(k % 3) << 62) | std::uint64_t(630000000000000000LL + 1000LL * n + std::int64_t(k)));
            },
            values[i]);
    }
    PlayerData d = PlayerData::FromValues(std::move(values));
    // Values that only a bit-exact codec keeps, and a string longer than one length byte.
    d.cash = std::bit_cast<float>(0x7fc12345u);  // a NaN with a payload
    d.visitorIncome = -0.0f;
    d.visitorsBoost = std::bit_cast<float>(0x00000001u);  // the smallest subnormal
    d.gemProductionRate = -1e300;
    d.costumeChoice = std::string(300, 'x') + "\xe2\x82\xac";
    d.commercialChoice1 = "";
    return d;
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The mono interop program, as configured; empty when mono was not found at configure time.
inline std::string InteropCommand() {
    std::string mono = PELLBROOK_MONO, exe = PELLBROOK_SAVE_INTEROP;
    if (mono.empty() || exe.empty()) return {};
    return "'" + mono + "' '" + exe + "'";
}

struct CommandResult {
    int status = -1;
    std::string out;
};

// Runs the interop program with `arguments` (already quoted), capturing standard output.
inline CommandResult RunInterop(const std::string& arguments) {
    CommandResult r;
    std::string command = InteropCommand();
    if (command.empty()) return r;
    FILE* p = popen((command + " " + arguments).c_str(), "r");
    if (!p) return r;
    std::array<char, 65536> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), p)) > 0) r.out.append(buffer.data(), n);
    r.status = pclose(p);
    return r;
}

}  // namespace testing_support
