#pragma once
// Reads one object written as an MS-NRBF stream, treating the bytes as untrusted. Only the shape the
// writer produces is accepted: the header, library records, exactly one class record with member
// types whose class name is the shape's (under any library name), members matched by name with the
// shape's kinds, strings, null records, member references resolved to single primitive arrays or
// rectangular two-dimensional arrays of the member's lengths, and the end record. Every count and
// length is checked against the shape and the bytes left before anything is allocated. Any other
// input gives an error message naming the offset; nothing throws.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/nrbf/Nrbf.h"

namespace platform::nrbf {

struct ReadRecord {
    std::string libraryName;   // the name the class record's library carries
    std::vector<Value> values;  // one per member of the shape; members the stream lacks hold defaults
    std::vector<bool> present;  // whether the stream carried the member
};

struct ReadLimits {
    std::size_t maxStreamBytes = 16u << 20;
    std::int32_t maxNameBytes = 1024;            // class, library and member names
    std::int32_t maxStringBytes = 1 << 20;       // string values
};

Result<ReadRecord> Read(std::span<const std::uint8_t> bytes, const ClassShape& shape, const ReadLimits& limits = {});

// What a read learns besides the member values.
struct ReadInfo {
    std::string libraryName;
    std::vector<bool> present;
};

// The same, putting each member's value where its slot points: one slot per member of `shape`, in
// member order, of the member's kind, already holding the member's default (members the stream
// lacks keep it). After an error the slots may hold part of the stream.
Result<ReadInfo> ReadInto(std::span<const std::uint8_t> bytes, const ClassShape& shape,
                          std::span<const ValueSlot> slots, const ReadLimits& limits = {});

}  // namespace platform::nrbf
