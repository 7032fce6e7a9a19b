/*
 * Lays out the fixed parts of a class record, the length-prefixed member names and the member type
 * bytes, from a list of members. ClassShape computes both once in its constructor, together with a
 * name index and the size bounds the reader checks against, and they do not change afterwards.
 * Find turns a name met in a stream into a member index.
 */
#include "platform/nrbf/Nrbf.h"

#include <algorithm>
#include <cstring>

namespace platform::nrbf {

// The type of each returned expression picks the variant alternative, so its index equals the
// kind; a plain 0.0 for Single would give a double and fail the reader's slot check.
Value DefaultValue(MemberKind kind) {
    switch (kind) {
        case MemberKind::Boolean: return false;
        case MemberKind::Int32: return std::int32_t{0};
        case MemberKind::Single: return 0.0f;
        case MemberKind::Double: return 0.0;
        case MemberKind::DateTime: return platform::DateTime{};
        case MemberKind::TimeSpan: return platform::TimeSpan{};
        case MemberKind::String: return String{};
        case MemberKind::BooleanArray: return Array<bool>{};
        case MemberKind::Int32Array: return Array<std::int32_t>{};
        case MemberKind::SingleArray: return Array<float>{};
        case MemberKind::DateTimeArray: return Array<platform::DateTime>{};
        case MemberKind::BooleanGrid: return Array2<bool>{};
    }
    return false;
}

// 300 (0x12C) gives AC 02: the low seven bits with the high bit set, then 300 >> 7 = 2. Zero still
// takes one byte, and 32 bits need at most five groups, so `out` cannot overflow.
std::size_t LengthPrefix(std::uint32_t n, std::uint8_t (&out)[5]) {
    std::size_t k = 0;
    while (n >= 0x80) {
        out[k++] = std::uint8_t(n | 0x80);
        n >>= 7;
    }
    out[k++] = std::uint8_t(n);
    return k;
}

std::vector<std::uint8_t> MemberTypeBytes(std::span<const MemberSpec> members, bool dateTimeArraysAsSystemClass) {
    auto asSystemClass = [&](MemberKind kind) {
        return kind == MemberKind::BooleanGrid || (kind == MemberKind::DateTimeArray && dateTimeArraysAsSystemClass);
    };
    std::vector<std::uint8_t> bytes;
    for (const MemberSpec& m : members) {
        const MemberTypeName& name = kMemberTypeNames[std::size_t(m.kind)];
        bytes.push_back(std::uint8_t(asSystemClass(m.kind) ? BinaryType::SystemClass : name.type));
    }
    // A second pass, because the stream puts the binary types of all members before the extra type
    // data. Int32, String, BooleanArray gives 00 01 07, then 08 01; the String adds nothing here.
    for (const MemberSpec& m : members) {
        const MemberTypeName& name = kMemberTypeNames[std::size_t(m.kind)];
        if (m.kind == MemberKind::String) continue;
        if (!asSystemClass(m.kind)) {
            bytes.push_back(std::uint8_t(name.primitive));
            continue;
        }
        const std::string_view text = name.systemClass;
        std::uint8_t prefix[5];
        bytes.insert(bytes.end(), prefix, prefix + LengthPrefix(std::uint32_t(text.size()), prefix));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    return bytes;
}

ClassShape::ClassShape(std::string className, std::vector<MemberSpec> members)
    : className_(std::move(className)), members_(std::move(members)) {
    index_.reserve(members_.size());
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const MemberSpec& m = members_[i];
        // The keys point into the names in members_, which must therefore stay unchanged from here
        // on. For a name listed twice, emplace keeps the first index.
        index_.emplace(std::string_view(m.name), int(i));
        std::size_t elements = m.kind == MemberKind::BooleanGrid ? std::size_t(m.length) * std::size_t(m.columns)
                                                                 : std::size_t(std::max(m.length, 0));
        maxArrayElements_ = std::max(maxArrayElements_, elements);
        std::uint8_t prefix[5];
        const std::size_t k = LengthPrefix(std::uint32_t(m.name.size()), prefix);
        nameBytes_.insert(nameBytes_.end(), prefix, prefix + k);
        nameBytes_.insert(nameBytes_.end(), m.name.begin(), m.name.end());
        longestName_ = std::max(longestName_, m.name.size());
        if (m.kind == MemberKind::BooleanGrid)  // the one system class of our own form
            longestName_ = std::max(longestName_, std::strlen(kMemberTypeNames[std::size_t(m.kind)].systemClass));
    }
    typeBytes_ = MemberTypeBytes(members_, false);
}

int ClassShape::Find(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? -1 : it->second;
}

int ClassShape::Find(std::string_view name, std::size_t hint) const {
    // A hint past the last member is allowed and falls through to the index.
    if (hint < members_.size() && members_[hint].name == name) return int(hint);
    return Find(name);
}

}  // namespace platform::nrbf
