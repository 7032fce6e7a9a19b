#pragma once
// Values read from a save record, which is untrusted input: a whole number outside the range the
// game can use takes the nearest valid value (with a warning naming it), and an element past the
// end of an array, or of an array the record lacks, reads as zero.
#include <cstddef>
#include <string>

#include "platform/Log.h"
#include "platform/nrbf/Nrbf.h"

namespace persistence {

// v when it lies in [lo, hi], else the nearest end, with a warning.
inline int Checked(const char* name, int v, int lo, int hi) {
    if (v >= lo && v <= hi) return v;
    const int fixed = v < lo ? lo : hi;
    platform::Log::Warning(std::string("Save value ") + name + " out of range: " + std::to_string(v) + ", using " +
                           std::to_string(fixed));
    return fixed;
}

// Element k of a record array; zero past its end or when the record has no such array.
template <class T>
T At(const platform::nrbf::Array<T>& a, std::size_t k) {
    return a && k < a->size() ? (*a)[k] : T{};
}

}  // namespace persistence
