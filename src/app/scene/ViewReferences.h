#pragma once
// How a view struct lists what its builder made: each view has
//     template <class Visit> void ForEachReference(Visit&& visit) const;
// calling visit(name, pointer) once for every screen object or component it holds (arrays entry by
// entry, as "name[k]"), so a test can find any reference a builder forgot to set.
#include <cstddef>
#include <string>

namespace app {

template <class Visit, class Array>
void VisitEach(Visit&& visit, const std::string& name, const Array& entries) {
    for (std::size_t k = 0; k < entries.size(); ++k) visit(name + "[" + std::to_string(k) + "]", entries[k]);
}

}  // namespace app
