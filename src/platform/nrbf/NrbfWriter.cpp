#include "platform/nrbf/NrbfWriter.h"

#include <bit>
#include <cstring>

namespace platform::nrbf {

namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kFirstSharedId = 3;

class Out {
public:
    std::vector<std::uint8_t> bytes;

    void U8(std::uint8_t v) { bytes.push_back(v); }
    void Record(RecordType t) { U8(std::uint8_t(t)); }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) U8(std::uint8_t(v >> (8 * i)));
    }
    void I32(std::int32_t v) { U32(std::uint32_t(v)); }
    void U64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) U8(std::uint8_t(v >> (8 * i)));
    }
    void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
    void F64(double v) { U64(std::bit_cast<std::uint64_t>(v)); }
    // Length-prefixed string: the byte count in 7-bit groups, low group first, then the bytes.
    void Text(std::string_view s) {
        std::uint32_t n = std::uint32_t(s.size());
        while (n >= 0x80) {
            U8(std::uint8_t(n | 0x80));
            n >>= 7;
        }
        U8(std::uint8_t(n));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
};

PrimitiveType ElementType(MemberKind kind) {
    switch (kind) {
        case MemberKind::Boolean:
        case MemberKind::BooleanArray:
        case MemberKind::BooleanGrid: return PrimitiveType::Boolean;
        case MemberKind::Int32:
        case MemberKind::Int32Array: return PrimitiveType::Int32;
        case MemberKind::Single:
        case MemberKind::SingleArray: return PrimitiveType::Single;
        case MemberKind::Double: return PrimitiveType::Double;
        case MemberKind::DateTime:
        case MemberKind::DateTimeArray: return PrimitiveType::DateTime;
        case MemberKind::TimeSpan: return PrimitiveType::TimeSpan;
        case MemberKind::String: break;
    }
    return PrimitiveType::Boolean;
}

void Element(Out& out, bool v) { out.U8(v ? 1 : 0); }
void Element(Out& out, std::int32_t v) { out.I32(v); }
void Element(Out& out, float v) { out.F32(v); }
void Element(Out& out, double v) { out.F64(v); }
void Element(Out& out, const platform::DateTime& v) { out.U64(v.InternalValue()); }
void Element(Out& out, const platform::TimeSpan& v) { out.U64(std::uint64_t(v.Ticks())); }

template <class T>
void SingleArray(Out& out, std::int32_t id, const std::vector<T>& elements) {
    out.Record(RecordType::ArraySinglePrimitive);
    out.I32(id);
    out.I32(std::int32_t(elements.size()));
    if constexpr (std::is_same_v<T, bool>) out.U8(std::uint8_t(PrimitiveType::Boolean));
    if constexpr (std::is_same_v<T, std::int32_t>) out.U8(std::uint8_t(PrimitiveType::Int32));
    if constexpr (std::is_same_v<T, float>) out.U8(std::uint8_t(PrimitiveType::Single));
    if constexpr (std::is_same_v<T, platform::DateTime>) out.U8(std::uint8_t(PrimitiveType::DateTime));
    for (std::size_t i = 0; i < elements.size(); ++i) Element(out, T(elements[i]));
}

void RectangularArray(Out& out, std::int32_t id, const Grid<bool>& grid) {
    out.Record(RecordType::BinaryArray);
    out.I32(id);
    out.U8(std::uint8_t(BinaryArrayType::Rectangular));
    out.I32(2);
    out.I32(grid.rows);
    out.I32(grid.columns);
    out.U8(std::uint8_t(BinaryType::Primitive));
    out.U8(std::uint8_t(PrimitiveType::Boolean));
    for (std::size_t i = 0; i < grid.cells.size(); ++i) Element(out, bool(grid.cells[i]));
}

const char* SystemArrayName(MemberKind kind) {
    switch (kind) {
        case MemberKind::DateTimeArray: return "System.DateTime[]";
        case MemberKind::BooleanGrid: return "System.Boolean[,]";
        default: return nullptr;
    }
}

}  // namespace

std::vector<std::uint8_t> Write(const ClassShape& shape, std::span<const Value> values, const WriteOptions& options) {
    const std::vector<MemberSpec>& members = shape.members();
    static const Value defaults[] = {
        DefaultValue(MemberKind::Boolean),      DefaultValue(MemberKind::Int32),
        DefaultValue(MemberKind::Single),       DefaultValue(MemberKind::Double),
        DefaultValue(MemberKind::DateTime),     DefaultValue(MemberKind::TimeSpan),
        DefaultValue(MemberKind::String),       DefaultValue(MemberKind::BooleanArray),
        DefaultValue(MemberKind::Int32Array),   DefaultValue(MemberKind::SingleArray),
        DefaultValue(MemberKind::DateTimeArray), DefaultValue(MemberKind::BooleanGrid),
    };
    auto valueOf = [&](std::size_t i) -> const Value& {
        MemberKind kind = members[i].kind;
        if (i < values.size() && values[i].index() == std::size_t(kind)) return values[i];
        return defaults[std::size_t(kind)];
    };
    auto asSystemClass = [&](MemberKind kind) {
        return kind == MemberKind::BooleanGrid ||
               (kind == MemberKind::DateTimeArray && options.dateTimeArraysAsSystemClass);
    };

    Out out;
    out.bytes.reserve(16384);

    out.Record(RecordType::SerializedStreamHeader);
    out.I32(kRootId);
    out.I32(-1);
    out.I32(1);
    out.I32(0);

    out.Record(RecordType::BinaryLibrary);
    out.I32(kLibraryId);
    out.Text(options.libraryName);

    out.Record(RecordType::ClassWithMembersAndTypes);
    out.I32(kRootId);
    out.Text(shape.className());
    out.I32(std::int32_t(members.size()));
    for (const MemberSpec& m : members) out.Text(m.name);
    for (const MemberSpec& m : members) {
        BinaryType t = BinaryType::Primitive;
        if (m.kind == MemberKind::String) t = BinaryType::String;
        else if (asSystemClass(m.kind)) t = BinaryType::SystemClass;
        else if (m.kind >= MemberKind::BooleanArray) t = BinaryType::PrimitiveArray;
        out.U8(std::uint8_t(t));
    }
    for (const MemberSpec& m : members) {
        if (m.kind == MemberKind::String) continue;
        if (asSystemClass(m.kind)) out.Text(SystemArrayName(m.kind));
        else out.U8(std::uint8_t(ElementType(m.kind)));
    }
    out.I32(kLibraryId);

    // Member values; arrays are only referenced here and follow in the order of reference.
    std::int32_t nextId = kFirstSharedId;
    std::vector<std::pair<std::int32_t, const Value*>> pending;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Value& v = valueOf(i);
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, String>) {
                    if (!x) {
                        out.Record(RecordType::ObjectNull);
                    } else {
                        out.Record(RecordType::BinaryObjectString);
                        out.I32(nextId++);
                        out.Text(*x);
                    }
                } else if constexpr (std::is_same_v<T, Array<bool>> || std::is_same_v<T, Array<std::int32_t>> ||
                                     std::is_same_v<T, Array<float>> || std::is_same_v<T, Array<platform::DateTime>> ||
                                     std::is_same_v<T, Array2<bool>>) {
                    if (!x) {
                        out.Record(RecordType::ObjectNull);
                    } else {
                        out.Record(RecordType::MemberReference);
                        out.I32(nextId);
                        pending.emplace_back(nextId++, &v);
                    }
                } else {
                    Element(out, x);
                }
            },
            v);
    }

    for (const auto& entry : pending) {
        const std::int32_t id = entry.first;
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, Array2<bool>>) RectangularArray(out, id, *x);
                else if constexpr (std::is_same_v<T, Array<bool>> || std::is_same_v<T, Array<std::int32_t>> ||
                                   std::is_same_v<T, Array<float>> || std::is_same_v<T, Array<platform::DateTime>>)
                    SingleArray(out, id, *x);
            },
            *entry.second);
    }

    out.Record(RecordType::MessageEnd);
    return std::move(out.bytes);
}

}  // namespace platform::nrbf
