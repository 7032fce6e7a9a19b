/*
 * Parses one serialized object from a byte span and writes its members through slots the caller
 * supplies. ReadInto checks the slots against the shape, then Reader::Run walks the records:
 * primitives and inline strings go to their slots at once, while arrays wait in objects_ under
 * their ids and references to them are queued. Only at the end record does Resolve match the two,
 * check kinds and lengths, and hand the values over. The parsing steps share the position pos_ and
 * return false with error_ set on failure, so a failed ReadInto may have written some slots
 * already. Read does the same with default values of its own.
 */
#include "platform/nrbf/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <unordered_map>
#include <unordered_set>

namespace platform::nrbf {

namespace {

// An unsigned whole number stored little-endian in sizeof(T) bytes at `p`.
template <class T>
T LittleEndianAt(const std::uint8_t* p) {
    // Built up byte by byte, so neither the host's byte order nor the alignment of `p` matters: 34
    // 12 00 00 gives 0x1234. T has to be unsigned, and the caller must know that sizeof(T) bytes
    // are there.
    T v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) v |= T(p[i]) << (8 * i);
    return v;
}

// Good for one Run. It keeps views of the bytes and slots and a reference to the shape, so these
// must outlive it.
class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, const ClassShape& shape, std::span<const ValueSlot> slots,
           const ReadLimits& limits)
        : bytes_(bytes), shape_(shape), slots_(slots), limits_(limits) {}

    bool Run(ReadInfo& out);
    const std::string& error() const { return error_; }

private:
    // An array or string record, kept until the member references are resolved.
    struct Object {
        // The index of the alternative held is compared with the member's kind in Resolve.
        Value value;
        // A string has no length in its MemberSpec, so Resolve skips the length check for it.
        bool isString = false;
        // An inline string starts out true, since the member that contains it already has its
        // value; an array starts out false and must be named by some member.
        bool referenced = false;
        int uses = 0;  // member references to it
    };
    struct Reference {
        // Index in the shape's order, which may differ from the order in the stream.
        int member;
        std::int32_t id;
        // Where the member's value began, so that a failure found later in Resolve still points at
        // the reference.
        std::size_t offset;
        Object* object = nullptr;  // found when the references are resolved
    };

    bool Fail(std::string message);
    bool Fail(const char* message, std::int64_t number);  // the message followed by the number
    bool EndsEarly();
    // Each step checks the remaining bytes before it advances pos_, so pos_ never passes the end
    // and this subtraction cannot wrap.
    std::size_t left() const { return bytes_.size() - pos_; }

    bool U8(std::uint8_t& v) {
        if (left() < 1) [[unlikely]]
            return EndsEarly();
        v = bytes_[pos_++];
        return true;
    }
    // An unsigned whole number stored little-endian in sizeof(T) bytes, which the caller has
    // checked are left.
    template <class T>
    T Load() {
        const T v = LittleEndianAt<T>(bytes_.data() + pos_);
        pos_ += sizeof(T);
        return v;
    }
    template <class T>
    bool LittleEndian(T& v) {
        if (left() < sizeof(T)) [[unlikely]]
            return EndsEarly();
        v = Load<T>();
        return true;
    }
    bool U32(std::uint32_t& v) { return LittleEndian(v); }
    bool I32(std::int32_t& v) {
        std::uint32_t u = 0;
        if (!U32(u)) return false;
        // Takes the same 32 bits as two's complement: FF FF FF FF gives -1, so callers check for
        // negative counts and ids.
        v = std::int32_t(u);
        return true;
    }
    bool U64(std::uint64_t& v) { return LittleEndian(v); }
    // Length-prefixed string: at most five 7-bit groups, the value within 0 .. 2^31-1 and `limit`;
    // `s` sees it in the stream.
    bool Text(std::string_view& s, std::int32_t limit, const char* what) {
        std::uint32_t n = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b = 0;
            if (!U8(b)) return false;
            // Four groups carry 28 bits, which leaves three for a 31-bit length. A fifth byte
            // above 7 would exceed that or ask for a sixth byte, so this test also ends the loop.
            if (i == 4 && b > 0x07) return Fail(std::string("bad length prefix of ") + what);
            // The bytes 80 01 give 0 | (1 << 7) = 128.
            n |= std::uint32_t(b & 0x7f) << (7 * i);
            if (!(b & 0x80)) break;
        }
        if (n > std::uint32_t(limit)) return Fail(std::string(what) + " too long (" + std::to_string(n) + " bytes)");
        // Checked before the view is made, so the view cannot reach past the stream.
        if (n > left()) return EndsEarly();
        // No copy: the view is valid only as long as the caller's bytes are.
        s = std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return true;
    }
    bool Text(std::string& s, std::int32_t limit, const char* what) {
        std::string_view view;
        if (!Text(view, limit, what)) return false;
        s.assign(view);
        return true;
    }
    // When the stream goes on with exactly `expected`, steps over it.
    bool SkipIfNext(std::span<const std::uint8_t> expected) {
        // On a mismatch pos_ stays where it was, so the caller can read the same bytes step by
        // step instead. The size test comes first to keep std::equal within the stream.
        if (expected.size() > left() ||
            !std::equal(expected.begin(), expected.end(), bytes_.begin() + std::ptrdiff_t(pos_)))
            return false;
        pos_ += expected.size();
        return true;
    }
    // Libraries, the class, strings and arrays share one set of ids, so an array with the id of a
    // library is refused as a duplicate. The limit is checked before the insertion, which bounds
    // how far the set can grow.
    bool NewId(std::int32_t id, const char* what) {
        if (id <= 0) return Fail(std::string("id of ") + what + " not positive: " + std::to_string(id));
        if (ids_.size() >= maxObjects_) return Fail("too many objects");
        if (!ids_.insert(id).second) return Fail("duplicate id ", id);
        return true;
    }

    bool Header();
    bool Library();
    bool ClassRecord();
    bool MemberNames(std::vector<int>& order, std::vector<bool>& seen);
    bool MemberTypes(const std::vector<int>& order, std::vector<BinaryType>& types);
    bool MemberValue(int member, BinaryType type);
    bool Primitive(MemberKind kind, int member);
    bool SinglePrimitiveArray();
    bool RectangularArray();
    bool Resolve(ReadInfo& out);

    // Where member `member`'s value goes; the slot is of the member's kind.
    template <MemberKind K>
    KindType<K>& Slot(int member) {
        // std::get throws if the slot holds another alternative; SlotsMatch has compared each slot
        // with its member's kind before a Reader is made.
        return *std::get<std::size_t(K)>(slots_[std::size_t(member)]);
    }

    std::span<const std::uint8_t> bytes_;
    const ClassShape& shape_;
    std::span<const ValueSlot> slots_;
    ReadLimits limits_;
    std::size_t pos_ = 0;
    // The offset that Fail reports. It moves to the start of each record, then of each member
    // value, and in Resolve back to the reference being checked.
    std::size_t recordStart_ = 0;
    std::string error_;

    // Comes from the header; the class record must carry the same id.
    std::int32_t rootId_ = 0;
    std::int32_t classId_ = 0;
    // Set once the names, types and library of the class are accepted, just before its values are
    // read.
    bool haveClass_ = false;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::string libraryName_;
    std::unordered_set<std::int32_t> ids_;
    // Zero until Run sets it, and NewId refuses ids while it is zero.
    std::size_t maxObjects_ = 0;
    // By member index: whether the class record named the member, even if its value is null.
    std::vector<bool> present_;
    std::vector<Reference> references_;
    // References keep pointers into this map, which stay valid because the map's elements do not
    // move and Resolve neither adds nor removes any.
    std::unordered_map<std::int32_t, Object> objects_;
};

// Returns false so that a check can end with `return Fail(...)`. The offset is that of the record
// or member value being read, not of the exact byte at fault.
bool Reader::Fail(std::string message) {
    error_ = "offset " + std::to_string(recordStart_) + ": " + std::move(message);
    return false;
}

bool Reader::Fail(const char* message, std::int64_t number) { return Fail(message + std::to_string(number)); }

bool Reader::EndsEarly() { return Fail("stream ends early"); }

bool Reader::Run(ReadInfo& out) {
    if (bytes_.size() > limits_.maxStreamBytes) return Fail("stream too long");
    // Libraries, the class, and at most one string or array per member.
    maxObjects_ = 2 * shape_.members().size() + 16;
    ids_.reserve(64);  // more than a record of ours holds
    if (!Header()) return false;
    for (;;) {
        recordStart_ = pos_;
        std::uint8_t type = 0;
        // Replaces the general message from U8 with one that says what was missing.
        if (!U8(type)) return Fail("no end record");
        switch (RecordType(type)) {
            case RecordType::BinaryLibrary:
                if (!Library()) return false;
                break;
            case RecordType::ClassWithMembersAndTypes:
                // The graph has one class record; a second would write the same slots again.
                if (haveClass_) return Fail("second class record");
                if (!ClassRecord()) return false;
                break;
            case RecordType::ArraySinglePrimitive:
                // The class record has to come first, because its member references are what later
                // gives an array its place.
                if (!haveClass_) return Fail("array before the class record");
                if (!SinglePrimitiveArray()) return false;
                break;
            case RecordType::BinaryArray:
                if (!haveClass_) return Fail("array before the class record");
                if (!RectangularArray()) return false;
                break;
            case RecordType::MessageEnd:
                if (!haveClass_) return Fail("no class record");
                // The end record must be the last byte of the input.
                if (pos_ != bytes_.size()) return Fail("data after the end record");
                // References can be settled only now, when every array has been read.
                return Resolve(out);
            default:
                return Fail("unexpected record type ", type);
        }
    }
}

// The header takes 17 bytes: the record type and four 32-bit numbers. The header id is read to
// step over it and is not checked.
bool Reader::Header() {
    recordStart_ = pos_;
    std::uint8_t type = 0;
    std::int32_t headerId = 0, major = 0, minor = 0;
    if (!U8(type)) return false;
    if (type != std::uint8_t(RecordType::SerializedStreamHeader)) return Fail("no serialization header");
    if (!I32(rootId_) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
    if (major != 1 || minor != 0) return Fail("unknown format version");
    if (rootId_ <= 0) return Fail("root id not positive");
    return true;
}

bool Reader::Library() {
    std::int32_t id = 0;
    std::string_view name;
    if (!I32(id) || !Text(name, limits_.maxNameBytes, "library name")) return false;
    // Tested before the id is registered and the name copied, so at most eight names are held.
    if (libraries_.size() >= 8) return Fail("too many libraries");
    if (!NewId(id, "library")) return false;
    libraries_.emplace(id, std::string(name));
    return true;
}

// Whether a member type names the member's kind.
bool TypeMatches(MemberKind kind, BinaryType type, std::uint8_t primitive, std::string_view systemClass) {
    const MemberTypeName& name = kMemberTypeNames[std::size_t(kind)];
    // A member that is not an array has no class name, so the null test must come before the
    // comparison. A DateTime array passes in two forms: as a primitive array of DateTime, or here
    // as "System.DateTime[]".
    if (type == BinaryType::SystemClass) return name.systemClass != nullptr && systemClass == name.systemClass;
    if (type != name.type) return false;
    // A String member carries no primitive byte, so the primitive in its table row is not
    // compared.
    return type == BinaryType::String || primitive == std::uint8_t(name.primitive);
}

// `order` arrives sized to the member count and leaves holding, for each name in the stream, its
// index in the shape; `seen` is kept by shape index.
bool Reader::MemberNames(std::vector<int>& order, std::vector<bool>& seen) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::string_view member;
        if (!Text(member, limits_.maxNameBytes, "member name")) return false;
        // The hint is the member after the previous one: after index 3 it tries 4. Following the
        // last member the hint lies past the end, and Find then uses its index.
        int index = shape_.Find(member, i == 0 ? 0 : std::size_t(order[i - 1]) + 1);
        if (index < 0) return Fail("unknown member \"" + std::string(member) + "\"");
        // Without this a repeated name could fill the count while another member went missing
        // unnoticed.
        if (seen[std::size_t(index)]) return Fail("member \"" + std::string(member) + "\" twice");
        seen[std::size_t(index)] = true;
        order[i] = index;
    }
    return true;
}

bool Reader::MemberTypes(const std::vector<int>& order, std::vector<BinaryType>& types) {
    const std::size_t n = order.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::uint8_t t = 0;
        if (!U8(t)) return false;
        // The byte is taken as it is; a number that fits no kind is refused by TypeMatches below.
        types[i] = BinaryType(t);
    }
    for (std::size_t i = 0; i < n; ++i) {
        std::uint8_t primitive = 0;
        std::string_view systemClass;
        BinaryType t = types[i];
        // The extra data comes after the whole list of binary types, hence the second loop. The
        // remaining types read nothing here: String has no extra data, and the others match no row
        // of the table, so the read stops before the position could go astray.
        if (t == BinaryType::Primitive || t == BinaryType::PrimitiveArray) {
            if (!U8(primitive)) return false;
        } else if (t == BinaryType::SystemClass) {
            if (!Text(systemClass, limits_.maxNameBytes, "system class name")) return false;
        }
        const MemberSpec& spec = shape_.members()[std::size_t(order[i])];
        if (!TypeMatches(spec.kind, t, primitive, systemClass))
            return Fail("member \"" + spec.name + "\" has an unexpected type");
    }
    return true;
}

bool Reader::ClassRecord() {
    std::string_view name;
    std::int32_t count = 0;
    if (!I32(classId_) || !Text(name, limits_.maxNameBytes, "class name")) return false;
    if (!NewId(classId_, "class")) return false;
    // Ties the record to the header: only the root object is read, not one it might contain.
    if (classId_ != rootId_) return Fail("class record is not the root object");
    if (name != shape_.className()) return Fail("unexpected class \"" + std::string(name) + "\"");
    if (!I32(count)) return false;
    // Fewer members than the shape has are accepted. Those left out stay false in present_, and
    // their slots are not touched.
    if (count < 0 || std::size_t(count) > shape_.members().size())
        return Fail("member count out of range: ", count);

    // A record that names every member in stored order, with our own types, as ours do, is
    // recognised whole: reading it member by member finds the same.
    const std::size_t n = std::size_t(count);
    std::vector<int> order(n);
    std::vector<bool> seen(shape_.members().size(), false);
    std::vector<BinaryType> types(n);
    // MemberNames would refuse a name longer than maxNameBytes, so the shortcut is taken only if
    // the limit admits the longest name; otherwise the two paths could disagree.
    const bool inStoredOrder = n == shape_.members().size() &&
                               std::uint32_t(shape_.longestName()) <= std::uint32_t(limits_.maxNameBytes) &&
                               SkipIfNext(shape_.nameBytes());
    if (inStoredOrder) {
        for (std::size_t i = 0; i < n; ++i) order[i] = int(i);
        seen.assign(n, true);
    } else if (!MemberNames(order, seen)) {
        return false;
    }
    // The types can miss the shortcut although the names took it, for instance when DateTime
    // arrays are named as a system class. MemberTypes then starts at the same byte.
    if (inStoredOrder && SkipIfNext(shape_.typeBytes())) {
        // The type bytes begin with one binary type per member, so the first n are the ones
        // needed.
        for (std::size_t i = 0; i < n; ++i) types[i] = BinaryType(shape_.typeBytes()[i]);
    } else if (!MemberTypes(order, types)) {
        return false;
    }
    std::int32_t libraryId = 0;
    if (!I32(libraryId)) return false;
    // Looked up at once, so the library record must come before the class record.
    auto lib = libraries_.find(libraryId);
    if (lib == libraries_.end()) return Fail("class names unknown library " + std::to_string(libraryId));
    libraryName_ = lib->second;
    haveClass_ = true;

    present_ = std::move(seen);
    for (std::size_t i = 0; i < n; ++i) {
        // From here a failure reports the start of this member's value rather than of the class
        // record.
        recordStart_ = pos_;
        // The values follow in the stream's order of names; order[i] leads each one to its own
        // slot.
        if (!MemberValue(order[i], types[i])) return false;
    }
    return true;
}

// Writes straight to the slot, with no Object in between. A value that fails its check is not
// stored.
bool Reader::Primitive(MemberKind kind, int member) {
    switch (kind) {
        case MemberKind::Boolean: {
            std::uint8_t b = 0;
            if (!U8(b)) return false;
            // Only 0 and 1 are accepted, here and in the arrays.
            if (b > 1) return Fail("Boolean value ", b);
            Slot<MemberKind::Boolean>(member) = b != 0;
            return true;
        }
        case MemberKind::Int32: {
            std::int32_t i = 0;
            if (!I32(i)) return false;
            Slot<MemberKind::Int32>(member) = i;
            return true;
        }
        case MemberKind::Single: {
            std::uint32_t u = 0;
            if (!U32(u)) return false;
            // Takes the 32 bits as the float's own representation: 0x3F800000 becomes 1.0.
            Slot<MemberKind::Single>(member) = std::bit_cast<float>(u);
            return true;
        }
        case MemberKind::Double: {
            std::uint64_t u = 0;
            if (!U64(u)) return false;
            Slot<MemberKind::Double>(member) = std::bit_cast<double>(u);
            return true;
        }
        case MemberKind::DateTime: {
            std::uint64_t u = 0;
            if (!U64(u)) return false;
            // The top two bits hold the date's kind, so they are masked off before the tick count
            // is compared; FromInternalValue still gets all 64 bits.
            if ((u & 0x3fffffffffffffffull) > std::uint64_t(platform::DateTime::MaxTicks))
                return Fail("date-time ticks out of range");
            Slot<MemberKind::DateTime>(member) = platform::DateTime::FromInternalValue(u);
            return true;
        }
        case MemberKind::TimeSpan: {
            std::uint64_t u = 0;
            if (!U64(u)) return false;
            Slot<MemberKind::TimeSpan>(member) = platform::TimeSpan(std::int64_t(u));
            return true;
        }
        default: return Fail("not a primitive");
    }
}

bool Reader::MemberValue(int member, BinaryType type) {
    const MemberSpec& spec = shape_.members()[std::size_t(member)];
    if (type == BinaryType::Primitive) return Primitive(spec.kind, member);

    std::uint8_t record = 0;
    if (!U8(record)) return false;
    switch (RecordType(record)) {
        case RecordType::ObjectNull: return true;  // the default already is the null reference
        case RecordType::MemberReference: {
            std::int32_t id = 0;
            if (!I32(id)) return false;
            if (id <= 0) return Fail("reference id not positive");
            // Arrays come after the class record, so the target is usually not known yet. Whether
            // it exists and fits is checked in Resolve.
            references_.push_back({member, id, recordStart_});
            return true;
        }
        case RecordType::BinaryObjectString: {
            // Arrays are never stored inline, so only a String member may hold this record.
            if (spec.kind != MemberKind::String) return Fail("string record for array member \"" + spec.name + "\"");
            std::int32_t id = 0;
            std::string s;
            if (!I32(id) || !Text(s, limits_.maxStringBytes, "string")) return false;
            if (!NewId(id, "string")) return false;
            // Copied here and moved into objects_ below; the other way round the slot would get a
            // moved-from string.
            Slot<MemberKind::String>(member) = s;
            // Later members may refer to the same string by its id.
            objects_.emplace(id, Object{String(std::move(s)), true, true});
            return true;
        }
        default: return Fail("unexpected record type " + std::to_string(record) + " for member \"" + spec.name + "\"");
    }
}

bool Reader::SinglePrimitiveArray() {
    std::int32_t id = 0, length = 0;
    std::uint8_t element = 0;
    if (!I32(id) || !I32(length) || !U8(element)) return false;
    if (!NewId(id, "array")) return false;
    // Bounded by the largest array of the shape before anything is allocated. The exact length is
    // checked in Resolve, once the member is known.
    if (length < 0 || std::size_t(length) > shape_.maxArrayElements())
        return Fail("array length out of range: ", length);
    const std::size_t n = std::size_t(length);
    // Called before each vector is created, so a length the stream cannot back allocates nothing.
    auto need = [&](std::size_t size) { return n * size <= left() ? true : EndsEarly(); };
    // Stays at the first element while the loops run; pos_ moves past the whole array only after
    // they finish. Element 2 of an Int32 array is at p + 8.
    const std::uint8_t* p = bytes_.data() + pos_;  // the elements, once `need` has checked they are there
    Object object;
    switch (PrimitiveType(element)) {
        case PrimitiveType::Boolean: {
            if (!need(1)) return false;
            std::vector<bool> a(n);
            for (std::size_t i = 0; i < n; ++i) {
                if (p[i] > 1) return Fail("Boolean value " + std::to_string(p[i]));
                a[i] = p[i] != 0;
            }
            pos_ += n;
            object.value = Array<bool>(std::move(a));
            break;
        }
        case PrimitiveType::Int32: {
            if (!need(4)) return false;
            std::vector<std::int32_t> a(n);
            for (std::size_t i = 0; i < n; ++i) a[i] = std::int32_t(LittleEndianAt<std::uint32_t>(p + 4 * i));
            pos_ += 4 * n;
            object.value = Array<std::int32_t>(std::move(a));
            break;
        }
        case PrimitiveType::Single: {
            if (!need(4)) return false;
            std::vector<float> a(n);
            for (std::size_t i = 0; i < n; ++i) a[i] = std::bit_cast<float>(LittleEndianAt<std::uint32_t>(p + 4 * i));
            pos_ += 4 * n;
            object.value = Array<float>(std::move(a));
            break;
        }
        case PrimitiveType::DateTime: {
            if (!need(8)) return false;
            std::vector<platform::DateTime> a(n);
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint64_t u = LittleEndianAt<std::uint64_t>(p + 8 * i);
                // The same tick limit as for a single DateTime; one bad element fails the whole
                // read.
                if ((u & 0x3fffffffffffffffull) > std::uint64_t(platform::DateTime::MaxTicks))
                    return Fail("date-time ticks out of range");
                a[i] = platform::DateTime::FromInternalValue(u);
            }
            pos_ += 8 * n;
            object.value = Array<platform::DateTime>(std::move(a));
            break;
        }
        default: return Fail("unexpected array element type ", element);
    }
    // The id is new, as NewId made sure, so emplace always inserts.
    objects_.emplace(id, std::move(object));
    return true;
}

bool Reader::RectangularArray() {
    std::int32_t id = 0, rank = 0, rows = 0, columns = 0;
    std::uint8_t arrayType = 0, elementType = 0, primitive = 0;
    if (!I32(id) || !U8(arrayType) || !I32(rank)) return false;
    if (!NewId(id, "array")) return false;
    // The rank decides how many lengths follow, so it must be known to be 2 before rows and
    // columns are read.
    if (BinaryArrayType(arrayType) != BinaryArrayType::Rectangular || rank != 2)
        return Fail("only rectangular arrays of rank 2 are read");
    if (!I32(rows) || !I32(columns) || !U8(elementType) || !U8(primitive)) return false;
    // Multiplied in 64 bits: 65536 by 65536 would wrap to 0 in 32 bits and pass.
    if (rows < 0 || columns < 0 || std::uint64_t(rows) * std::uint64_t(columns) > shape_.maxArrayElements())
        return Fail("array lengths out of range");
    if (BinaryType(elementType) != BinaryType::Primitive || PrimitiveType(primitive) != PrimitiveType::Boolean)
        return Fail("only Boolean two-dimensional arrays are read");
    Grid<bool> grid(rows, columns);
    // One byte per cell, so this single test covers the unchecked reads in the loop.
    if (grid.cells.size() > left()) return EndsEarly();
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
        std::uint8_t b = bytes_[pos_++];
        if (b > 1) return Fail("Boolean value ", b);
        // The cells come row by row, as Grid stores them: in a 3 by 4 grid, cell 6 is row 1,
        // column 2.
        grid.cells[i] = b != 0;
    }
    objects_.emplace(id, Object{Array2<bool>(std::move(grid)), false, false});
    return true;
}

std::size_t LengthOf(const Value& v, std::int32_t& columns) {
    // One-dimensional arrays report 0 columns, which Resolve compares with the member's `columns`.
    columns = 0;
    return std::visit(
        [&](const auto& x) -> std::size_t {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, Array2<bool>>) {
                // The value must not be null here; the arrays kept in objects_ never are.
                columns = x->columns;
                return std::size_t(x->rows);
            } else if constexpr (std::is_same_v<T, Array<bool>> || std::is_same_v<T, Array<std::int32_t>> ||
                                 std::is_same_v<T, Array<float>> || std::is_same_v<T, Array<platform::DateTime>>) {
                return x->size();
            } else {
                return 0;
            }
        },
        v);
}

// Puts `value` where `slot` points; the two are of the same kind.
void Store(const ValueSlot& slot, Value&& value) {
    // The slot's type picks the alternative, and std::get throws on a different one. Resolve has
    // compared the object with the member's kind, and SlotsMatch the slot.
    std::visit([&](auto* target) { *target = std::get<std::remove_pointer_t<decltype(target)>>(std::move(value)); },
               slot);
}

// Checks every reference before storing through one, so a bad reference leaves the slots of all
// referring members untouched.
bool Reader::Resolve(ReadInfo& out) {
    for (Reference& r : references_) {
        recordStart_ = r.offset;
        const MemberSpec& spec = shape_.members()[std::size_t(r.member)];
        auto it = objects_.find(r.id);
        if (it == objects_.end()) return Fail("reference to unknown object " + std::to_string(r.id));
        Object& object = it->second;
        // Works because Value lists its alternatives in the order of MemberKind.
        if (object.value.index() != std::size_t(spec.kind))
            return Fail("member \"" + spec.name + "\" refers to an object of another type");
        if (!object.isString) {
            std::int32_t columns = 0;
            std::size_t length = LengthOf(object.value, columns);
            if (length != std::size_t(spec.length) || columns != spec.columns)
                return Fail("array of member \"" + spec.name + "\" has the wrong length");
        }
        object.referenced = true;
        // Several members may share one object; the count tells the second loop which reference is
        // the last.
        ++object.uses;
        r.object = &object;
    }
    for (const auto& [id, object] : objects_) {
        if (!object.referenced) {
            // No single record is at fault, so the end of the stream is reported.
            recordStart_ = bytes_.size();
            return Fail("object " + std::to_string(id) + " is never referenced");
        }
    }
    // Every reference holds: hand the objects over, each moved by its last reference.
    for (const Reference& r : references_) {
        Object& object = *r.object;
        // With two references the count goes to 1 and the value is copied, then to 0 and it is
        // moved. Moving earlier would leave the later member an emptied value.
        Store(slots_[std::size_t(r.member)], --object.uses == 0 ? std::move(object.value) : Value(object.value));
    }
    out.libraryName = std::move(libraryName_);
    out.present = std::move(present_);
    return true;
}

// Reader relies on this when it takes a slot by kind without a check of its own.
bool SlotsMatch(const ClassShape& shape, std::span<const ValueSlot> slots) {
    if (slots.size() != shape.members().size()) return false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].index() != std::size_t(shape.members()[i].kind)) return false;
    }
    return true;
}

}  // namespace

// Does not reset the slots: a null or absent member leaves its slot as it was. A caller that wants
// defaults there must set them first, as Read does.
Result<ReadInfo> ReadInto(std::span<const std::uint8_t> bytes, const ClassShape& shape,
                          std::span<const ValueSlot> slots, const ReadLimits& limits) {
    if (!SlotsMatch(shape, slots)) return Result<ReadInfo>::Fail("the slots do not match the members");
    try {
        Reader reader(bytes, shape, slots, limits);
        ReadInfo info;
        if (!reader.Run(info)) return Result<ReadInfo>::Fail(reader.error());
        return Result<ReadInfo>::Ok(std::move(info));
    } catch (const std::bad_alloc&) {
        return Result<ReadInfo>::Fail("out of memory");
    } catch (...) {
        // Turns other exceptions into a failed result as well, so they do not leave this function.
        return Result<ReadInfo>::Fail("unreadable stream");
    }
}

Result<ReadRecord> Read(std::span<const std::uint8_t> bytes, const ClassShape& shape, const ReadLimits& limits) {
    try {
        ReadRecord record;
        record.values.reserve(shape.members().size());
        for (const MemberSpec& m : shape.members()) record.values.push_back(DefaultValue(m.kind));
        std::vector<ValueSlot> slots;
        slots.reserve(record.values.size());
        // The slots point into record.values, so the vector must be complete before this loop and
        // must not grow until ReadInto returns.
        for (Value& v : record.values) slots.push_back(std::visit([](auto& x) -> ValueSlot { return &x; }, v));
        Result<ReadInfo> info = ReadInto(bytes, shape, slots, limits);
        // The partly filled record is dropped on failure; the caller gets only the message.
        if (!info) return Result<ReadRecord>::Fail(info.error());
        record.libraryName = std::move(info.value().libraryName);
        record.present = std::move(info.value().present);
        return Result<ReadRecord>::Ok(std::move(record));
    } catch (const std::bad_alloc&) {
        return Result<ReadRecord>::Fail("out of memory");
    }
}

}  // namespace platform::nrbf
