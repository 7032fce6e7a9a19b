/*
 * Expands the one member list into the constructor, the shape, the value conversions and the
 * pointer arrays, so that index i means the same member in each of them. Writing pairs the shape
 * with Refs, reading pairs it with Slots, and neither goes through the value vectors.
 */
#include "persistence/PlayerData.h"

#include <utility>

namespace persistence {

namespace nrbf = platform::nrbf;

namespace {

template <class T>
void Allocate(T&, std::int32_t, std::int32_t) {}  // single values start at zero, false or null
// Overload resolution picks this more specialised template for arrays and the plain function below
// for two-dimensional ones; the rest fall to the empty one.
template <class T>
void Allocate(nrbf::Array<T>& a, std::int32_t length, std::int32_t) {
    a.emplace(std::size_t(length));
}
void Allocate(nrbf::Array2<bool>& a, std::int32_t rows, std::int32_t columns) { a.emplace(rows, columns); }

}  // namespace

PlayerData::PlayerData() {
#define X(kind, name, length, columns) Allocate(name, length, columns);
#include "persistence/PlayerDataMembers.inc"
#undef X
}

const nrbf::ClassShape& PlayerData::Shape() {
    static const nrbf::ClassShape shape(kClassName, {
#define X(kind, name, length, columns) {#name, nrbf::MemberKind::kind, length, columns},
#include "persistence/PlayerDataMembers.inc"
#undef X
    });
    return shape;
}

std::vector<nrbf::Value> PlayerData::ToValues() const {
    std::vector<nrbf::Value> values;
    values.reserve(kMemberCount);
// The kind's number is the variant index, so the alternative is chosen by kind, not by C++ type.
#define X(kind, name, length, columns) values.emplace_back(std::in_place_index<std::size_t(nrbf::MemberKind::kind)>, name);
#include "persistence/PlayerDataMembers.inc"
#undef X
    return values;
}

// Values are matched by position. One that is absent or of another kind leaves its member null or
// zero: given 570 values, the last three members stay untouched.
PlayerData PlayerData::FromValues(std::vector<nrbf::Value> values) {
    PlayerData d{Unallocated{}};
    std::size_t i = 0;
#define X(kind, name, length, columns)                                                  \
    if (i < values.size()) {                                                             \
        if (auto* v = std::get_if<std::size_t(nrbf::MemberKind::kind)>(&values[i])) d.name = std::move(*v); \
    }                                                                                    \
    ++i;
#include "persistence/PlayerDataMembers.inc"
#undef X
    return d;
}

#define X(kind, name, length, columns) +1
// Each member adds +1, and + binds tighter than ==, so this compares 573 with the whole sum. A
// list too short would otherwise compile and leave empty entries at the end of the arrays below.
static_assert(PlayerData::kMemberCount == 0
#include "persistence/PlayerDataMembers.inc"
);
#undef X

std::array<nrbf::ValueRef, PlayerData::kMemberCount> PlayerData::Refs() const {
    return {
#define X(kind, name, length, columns) nrbf::ValueRef(std::in_place_index<std::size_t(nrbf::MemberKind::kind)>, &name),
#include "persistence/PlayerDataMembers.inc"
#undef X
    };
}

// The slots point into this very record, so they hold only while it lives at the same address.
std::array<nrbf::ValueSlot, PlayerData::kMemberCount> PlayerData::Slots() {
    return {
#define X(kind, name, length, columns) nrbf::ValueSlot(std::in_place_index<std::size_t(nrbf::MemberKind::kind)>, &name),
#include "persistence/PlayerDataMembers.inc"
#undef X
    };
}

std::vector<std::uint8_t> WritePlayerData(const PlayerData& data, const nrbf::WriteOptions& options) {
    const auto refs = data.Refs();
    return nrbf::Write(PlayerData::Shape(), refs, options);
}

nrbf::Result<ReadPlayerDataResult> ReadPlayerData(std::span<const std::uint8_t> bytes) {
    ReadPlayerDataResult r;
    const auto slots = r.data.Slots();
    nrbf::Result<nrbf::ReadInfo> read = nrbf::ReadInto(bytes, PlayerData::Shape(), slots);
    // On failure the record goes with r, so a partly filled one never reaches the caller.
    if (!read) return nrbf::Result<ReadPlayerDataResult>::Fail(read.error());
    r.libraryName = std::move(read.value().libraryName);
    r.present = std::move(read.value().present);
    return nrbf::Result<ReadPlayerDataResult>::Ok(std::move(r));
}

}  // namespace persistence
