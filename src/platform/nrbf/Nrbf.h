#pragma once
// Our own writer and reader of the MS-NRBF binary format (the .NET binary formatter's stream), for
// exactly one shape of object graph: one class record with primitive, string and primitive-array
// members, followed by the arrays it references. The class is described by a ClassShape (member
// names, kinds and array lengths, in member order); the values travel as a vector of Value in the
// same order, or are seen in place through a ValueRef (writing) or a ValueSlot (reading).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace platform::nrbf {

// Record types of the stream (the standard's RecordTypeEnumeration).
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// Member type kinds (BinaryTypeEnumeration).
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Primitive types (PrimitiveTypeEnumeration); only those the save record uses are read.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Double = 6,
    Int32 = 8,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
};

// Rectangular array kinds of a binary array record (BinaryArrayTypeEnumeration).
enum class BinaryArrayType : std::uint8_t { Single = 0, Jagged = 1, Rectangular = 2 };

using String = std::optional<std::string>;  // nullopt: the null reference
template <class T>
using Array = std::optional<std::vector<T>>;  // nullopt: the null reference

// A rectangular two-dimensional array, cells in row-major order.
template <class T>
struct Grid {
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    std::vector<T> cells;

    Grid() = default;
    Grid(std::int32_t r, std::int32_t c) : rows(r), columns(c), cells(std::size_t(r) * std::size_t(c)) {}
    decltype(auto) at(std::int32_t r, std::int32_t c) { return cells[std::size_t(r) * columns + c]; }
    decltype(auto) at(std::int32_t r, std::int32_t c) const { return cells[std::size_t(r) * columns + c]; }
    bool operator==(const Grid&) const = default;
};
template <class T>
using Array2 = std::optional<Grid<T>>;  // nullopt: the null reference

// What a member holds; the order of the alternatives is the order of MemberKind.
enum class MemberKind : std::uint8_t {
    Boolean,
    Int32,
    Single,
    Double,
    DateTime,
    TimeSpan,
    String,
    BooleanArray,
    Int32Array,
    SingleArray,
    DateTimeArray,
    BooleanGrid,
};
using Value = std::variant<bool, std::int32_t, float, double, platform::DateTime, platform::TimeSpan, String,
                           Array<bool>, Array<std::int32_t>, Array<float>, Array<platform::DateTime>, Array2<bool>>;

// How a stream names each kind's member type, in MemberKind order: the binary type and primitive
// of our own form, and for arrays the system class name the .NET form may use instead (a grid has
// only that one).
struct MemberTypeName {
    BinaryType type;
    PrimitiveType primitive;  // primitives and primitive arrays
    const char* systemClass;
};
inline constexpr MemberTypeName kMemberTypeNames[] = {
    {BinaryType::Primitive, PrimitiveType::Boolean, nullptr},
    {BinaryType::Primitive, PrimitiveType::Int32, nullptr},
    {BinaryType::Primitive, PrimitiveType::Single, nullptr},
    {BinaryType::Primitive, PrimitiveType::Double, nullptr},
    {BinaryType::Primitive, PrimitiveType::DateTime, nullptr},
    {BinaryType::Primitive, PrimitiveType::TimeSpan, nullptr},
    {BinaryType::String, PrimitiveType::Boolean, nullptr},
    {BinaryType::PrimitiveArray, PrimitiveType::Boolean, "System.Boolean[]"},
    {BinaryType::PrimitiveArray, PrimitiveType::Int32, "System.Int32[]"},
    {BinaryType::PrimitiveArray, PrimitiveType::Single, "System.Single[]"},
    {BinaryType::PrimitiveArray, PrimitiveType::DateTime, "System.DateTime[]"},
    {BinaryType::SystemClass, PrimitiveType::Boolean, "System.Boolean[,]"},
};
static_assert(std::size(kMemberTypeNames) == std::variant_size_v<Value>);

template <MemberKind K>
using KindType = std::variant_alternative_t<std::size_t(K), Value>;

template <class V>
struct PointersTo;
template <class... T>
struct PointersTo<std::variant<T...>> {
    using Const = std::variant<const T*...>;
    using Mutable = std::variant<T*...>;
};
// A member's value where it lives, read without a copy; the alternatives follow Value's.
using ValueRef = PointersTo<Value>::Const;
// Where a member's value read from a stream goes; the alternatives follow Value's.
using ValueSlot = PointersTo<Value>::Mutable;

// Zero, false or null: what a member holds when nothing set it.
Value DefaultValue(MemberKind kind);

// The length prefix of a string of n bytes as the stream stores it: 7-bit groups, low group first,
// the high bit set on all but the last. Returns how many bytes of `out` it used.
std::size_t LengthPrefix(std::uint32_t n, std::uint8_t (&out)[5]);

struct MemberSpec {
    std::string name;
    MemberKind kind = MemberKind::Int32;
    std::int32_t length = 0;   // arrays: the element count (grids: the rows)
    std::int32_t columns = 0;  // grids: the second length
};

// The member types of a class record for `members` in order: each member's binary type, then the
// primitive or system class name of each member that has one. Our own form names DateTime arrays
// as primitive arrays; `dateTimeArraysAsSystemClass` names them as a system class instead.
std::vector<std::uint8_t> MemberTypeBytes(std::span<const MemberSpec> members, bool dateTimeArraysAsSystemClass);

class ClassShape {
public:
    ClassShape(std::string className, std::vector<MemberSpec> members);

    const std::string& className() const { return className_; }
    const std::vector<MemberSpec>& members() const { return members_; }
    int Find(std::string_view name) const;  // member index, or -1
    // The same, comparing with member `hint` first (a stream usually names the members in order).
    int Find(std::string_view name, std::size_t hint) const;
    std::size_t maxArrayElements() const { return maxArrayElements_; }
    // The member names as a class record carries them: each length-prefixed, in member order.
    std::span<const std::uint8_t> nameBytes() const { return nameBytes_; }
    // The member types in our own form, as MemberTypeBytes lays them out.
    std::span<const std::uint8_t> typeBytes() const { return typeBytes_; }
    // The longest member or system class name in those bytes.
    std::size_t longestName() const { return longestName_; }

private:
    std::string className_;
    std::vector<MemberSpec> members_;
    std::unordered_map<std::string_view, int> index_;  // views into members_
    std::size_t maxArrayElements_ = 0;
    std::vector<std::uint8_t> nameBytes_;
    std::vector<std::uint8_t> typeBytes_;
    std::size_t longestName_ = 0;
};

// A value or the reason there is none.
template <class T>
class Result {
public:
    static Result Ok(T value) {
        Result r;
        r.value_.emplace(std::move(value));
        return r;
    }
    static Result Fail(std::string message) {
        Result r;
        r.error_ = std::move(message);
        return r;
    }
    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    const std::string& error() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

}  // namespace platform::nrbf
