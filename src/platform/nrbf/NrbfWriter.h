#pragma once
// Writes one object as a complete MS-NRBF stream, laid out as the .NET binary formatter lays it out:
// header (root id 1, header id -1, version 1.0), the library record (id 2), the class record with
// member names and member type information (object id 1), the member values in member order
// (primitives inline, strings as string records or null records, arrays as member references),
// the referenced arrays in the order they were referenced, and the end record. Strings and arrays
// share one id counter that starts at 3.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/nrbf/Nrbf.h"

namespace platform::nrbf {

struct WriteOptions {
    std::string libraryName = "Pellbrook";
    // Mono's formatter records a DateTime[] member as the system class "System.DateTime[]" rather
    // than as a primitive array of DateTime; the array record itself is the same. Off: the
    // primitive-array form, which is ours.
    bool dateTimeArraysAsSystemClass = false;
};

// `values` holds one value per member of `shape`, in member order, of the member's kind; a missing
// value or one of another kind is written as the member's default.
std::vector<std::uint8_t> Write(const ClassShape& shape, std::span<const Value> values,
                                const WriteOptions& options = {});

// The same from values seen where they live: one reference per member, in member order; a missing
// or null reference, or one of another kind, is written as the member's default.
std::vector<std::uint8_t> Write(const ClassShape& shape, std::span<const ValueRef> values,
                                const WriteOptions& options = {});

}  // namespace platform::nrbf
