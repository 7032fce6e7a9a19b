/*
 * Serialises one object in a single forward pass over a growing byte buffer. Write emits the
 * header, library record and class record, then walks the members: primitives and strings go out
 * in place, while a non-null array leaves only a reference and joins a pending list, written after
 * the last member. The overload taking Value objects only builds references to them and calls the
 * other. Out owns the buffer, and the Put functions fill the room it hands out.
 */
#include "platform/nrbf/NrbfWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform::nrbf {

namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kFirstSharedId = 3;

// Bytes one element of type T takes in the stream.
template <class T>
constexpr std::size_t kSize = 0;
template <>
constexpr std::size_t kSize<std::uint8_t> = 1;
template <>
constexpr std::size_t kSize<bool> = 1;
template <>
constexpr std::size_t kSize<std::int32_t> = 4;
template <>
constexpr std::size_t kSize<float> = 4;
template <>
constexpr std::size_t kSize<double> = 8;
template <>
constexpr std::size_t kSize<platform::DateTime> = 8;
template <>
constexpr std::size_t kSize<platform::TimeSpan> = 8;

template <class T>
constexpr bool kIsArray = false;
template <class T>
constexpr bool kIsArray<std::optional<std::vector<T>>> = true;
template <class T>
constexpr bool kIsArray<std::optional<Grid<T>>> = true;

// Little-endian stores into room already made; each returns the byte after what it stored.
template <class U>
std::uint8_t* PutBits(std::uint8_t* p, U v) {
    // Shifting rather than copying memory gives the same byte order on any host: 258 as an int32
    // goes out as 2, 1, 0, 0.
    for (std::size_t i = 0; i < sizeof(U); ++i) p[i] = std::uint8_t(v >> (8 * i));
    return p + sizeof(U);
}
std::uint8_t* Put(std::uint8_t* p, std::uint8_t v) { return PutBits(p, v); }
std::uint8_t* Put(std::uint8_t* p, bool v) { return PutBits(p, std::uint8_t(v ? 1 : 0)); }
std::uint8_t* Put(std::uint8_t* p, std::int32_t v) { return PutBits(p, std::uint32_t(v)); }
std::uint8_t* Put(std::uint8_t* p, float v) { return PutBits(p, std::bit_cast<std::uint32_t>(v)); }
std::uint8_t* Put(std::uint8_t* p, double v) { return PutBits(p, std::bit_cast<std::uint64_t>(v)); }
std::uint8_t* Put(std::uint8_t* p, const platform::DateTime& v) { return PutBits(p, v.InternalValue()); }
std::uint8_t* Put(std::uint8_t* p, const platform::TimeSpan& v) { return PutBits(p, std::uint64_t(v.Ticks())); }

// The stream being written. Room(n) makes space for the next n bytes, once; Put then fills it.
class Out {
public:
    Out() : bytes_(std::size_t(32) << 10) {}

    // Hands out n bytes at the end and counts them as used at once, so the caller must fill them
    // all. The pointer holds only until the next call, since growing may move the buffer.
    std::uint8_t* Room(std::size_t n) {
        // used_ never exceeds the size, so the subtraction cannot wrap. With 32768 bytes, 32000
        // used and 1000 wanted, the buffer doubles to 65536; a request for 100000 gets 132000
        // instead.
        if (bytes_.size() - used_ < n) bytes_.resize(std::max(2 * bytes_.size(), used_ + n));
        std::uint8_t* p = bytes_.data() + used_;
        used_ += n;
        return p;
    }
    template <class T>
    void Scalar(const T& v) {
        static_assert(kSize<T> > 0);
        Put(Room(kSize<T>), v);
    }
    void Record(RecordType t) { Scalar(std::uint8_t(t)); }
    void Bytes(std::span<const std::uint8_t> b) {
        // An empty span may carry a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!b.empty()) std::memcpy(Room(b.size()), b.data(), b.size());
    }
    // Length-prefixed string: the length prefix, then the bytes.
    void Text(std::string_view s) {
        // The prefix carries seven bits of the length per byte, so 32 bits need at most five; a
        // length of 300 takes two, 0xAC 0x02.
        std::uint8_t prefix[5];
        const std::size_t k = LengthPrefix(std::uint32_t(s.size()), prefix);
        std::uint8_t* p = Room(k + s.size());
        std::memcpy(p, prefix, k);
        if (!s.empty()) std::memcpy(p + k, s.data(), s.size());
    }
    std::vector<std::uint8_t> Take() {
        // Cuts off the room that was made but not used. Call this last: used_ keeps its value
        // while the buffer is moved away.
        bytes_.resize(used_);
        return std::move(bytes_);
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t used_ = 0;
};

template <class T>
PrimitiveType ElementTypeOf() {
    if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
    if constexpr (std::is_same_v<T, std::int32_t>) return PrimitiveType::Int32;
    if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
    if constexpr (std::is_same_v<T, platform::DateTime>) return PrimitiveType::DateTime;
}

template <class T>
void SingleArray(Out& out, std::int32_t id, const std::vector<T>& elements) {
    // The fixed part is 1 byte of record type, 4 of id, 4 of length and 1 of element type; three
    // int32 elements make 10 + 12 = 22 bytes.
    std::uint8_t* p = out.Room(10 + elements.size() * kSize<T>);
    p = Put(p, std::uint8_t(RecordType::ArraySinglePrimitive));
    p = Put(p, id);
    p = Put(p, std::int32_t(elements.size()));
    p = Put(p, std::uint8_t(ElementTypeOf<T>()));
    // The conversion to T matters for vector<bool>, whose elements are proxies; as a plain bool
    // they pick the one-byte Put.
    for (std::size_t i = 0; i < elements.size(); ++i) p = Put(p, T(elements[i]));
}

void RectangularArray(Out& out, std::int32_t id, const Grid<bool>& grid) {
    // The fields below take 1 + 4 + 1 + 4 + 4 + 4 + 1 + 1 = 20 bytes. Rows and columns are written
    // as given, so the cell count has to equal their product.
    std::uint8_t* p = out.Room(20 + grid.cells.size());
    p = Put(p, std::uint8_t(RecordType::BinaryArray));
    p = Put(p, id);
    p = Put(p, std::uint8_t(BinaryArrayType::Rectangular));
    p = Put(p, std::int32_t(2));
    p = Put(p, grid.rows);
    p = Put(p, grid.columns);
    p = Put(p, std::uint8_t(BinaryType::Primitive));
    p = Put(p, std::uint8_t(PrimitiveType::Boolean));
    for (std::size_t i = 0; i < grid.cells.size(); ++i) p = Put(p, bool(grid.cells[i]));
}

ValueRef RefTo(const Value& v) {
    return std::visit([](const auto& x) -> ValueRef { return &x; }, v);
}

}  // namespace

std::vector<std::uint8_t> Write(const ClassShape& shape, std::span<const Value> values, const WriteOptions& options) {
    std::vector<ValueRef> refs;
    refs.reserve(values.size());
    for (const Value& v : values) refs.push_back(RefTo(v));
    return Write(shape, refs, options);
}

std::vector<std::uint8_t> Write(const ClassShape& shape, std::span<const ValueRef> values, const WriteOptions& options) {
    const std::vector<MemberSpec>& members = shape.members();
    // Indexed by the MemberKind number, so the entries must stay in the enum's order. Being
    // static, they outlive the references valueOf hands out.
    static const Value defaults[] = {
        DefaultValue(MemberKind::Boolean),      DefaultValue(MemberKind::Int32),
        DefaultValue(MemberKind::Single),       DefaultValue(MemberKind::Double),
        DefaultValue(MemberKind::DateTime),     DefaultValue(MemberKind::TimeSpan),
        DefaultValue(MemberKind::String),       DefaultValue(MemberKind::BooleanArray),
        DefaultValue(MemberKind::Int32Array),   DefaultValue(MemberKind::SingleArray),
        DefaultValue(MemberKind::DateTimeArray), DefaultValue(MemberKind::BooleanGrid),
    };
    auto valueOf = [&](std::size_t i) -> ValueRef {
        MemberKind kind = members[i].kind;
        // A type's position in ValueRef must equal its MemberKind number; that is how a value of
        // the wrong kind is noticed and replaced by the default.
        if (i < values.size() && values[i].index() == std::size_t(kind)) return values[i];
        return RefTo(defaults[std::size_t(kind)]);
    };
    Out out;

    out.Record(RecordType::SerializedStreamHeader);
    out.Scalar(kRootId);
    out.Scalar(std::int32_t(-1));
    out.Scalar(std::int32_t(1));
    out.Scalar(std::int32_t(0));

    out.Record(RecordType::BinaryLibrary);
    out.Scalar(kLibraryId);
    out.Text(options.libraryName);

    out.Record(RecordType::ClassWithMembersAndTypes);
    out.Scalar(kRootId);
    out.Text(shape.className());
    out.Scalar(std::int32_t(members.size()));
    out.Bytes(shape.nameBytes());
    if (options.dateTimeArraysAsSystemClass) out.Bytes(MemberTypeBytes(members, true));
    else out.Bytes(shape.typeBytes());
    out.Scalar(kLibraryId);

    // Member values; arrays are only referenced here and follow in the order of reference.
    std::int32_t nextId = kFirstSharedId;
    // Holds pointers, not copies, so the caller's arrays must stay alive and unchanged until the
    // loop below has written them.
    std::vector<std::pair<std::int32_t, ValueRef>> pending;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const ValueRef v = valueOf(i);
        std::visit(
            [&](const auto* ref) {
                using T = std::remove_cvref_t<decltype(*ref)>;
                static const T none{};  // what a null reference stands for: zero, false or null
                const T* x = ref ? ref : &none;
                if constexpr (std::is_same_v<T, String>) {
                    if (!*x) {
                        out.Record(RecordType::ObjectNull);
                    } else {
                        out.Record(RecordType::BinaryObjectString);
                        out.Scalar(nextId++);
                        out.Text(**x);
                    }
                } else if constexpr (kIsArray<T>) {
                    if (!*x) {
                        out.Record(RecordType::ObjectNull);
                    } else {
                        out.Record(RecordType::MemberReference);
                        // The id is taken now and the array record repeats it later. Members
                        // string, array, string get ids 3, 4 and 5, and array 4 follows string 5
                        // in the stream; null members take no id.
                        out.Scalar(nextId);
                        pending.emplace_back(nextId++, x);
                    }
                } else {
                    out.Scalar(*x);
                }
            },
            v);
    }

    for (const auto& [id, value] : pending) {
        std::visit(
            [&, id = id](const auto* x) {
                using T = std::remove_cvref_t<decltype(*x)>;
                // A grid also satisfies kIsArray, so it has to be tested first. Only non-null
                // arrays were queued, which makes the double dereference valid.
                if constexpr (std::is_same_v<T, Array2<bool>>) RectangularArray(out, id, **x);
                else if constexpr (kIsArray<T>) SingleArray(out, id, **x);
            },
            value);
    }

    out.Record(RecordType::MessageEnd);
    return out.Take();
}

}  // namespace platform::nrbf
