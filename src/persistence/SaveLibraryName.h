#pragma once
// The library name a save's record carries: the setting "save.libraryName" when a save reader can
// take it back, else "Pellbrook". A name longer than the reader's bound on names, or one that is not
// valid UTF-8, would make every later save unreadable: it is refused, with one warning per refused
// value, and the default is used.
#include <string>

namespace persistence {

// The name saves are written under now.
std::string SaveLibraryName();
// Why `name` cannot be a save's library name; empty when it can.
std::string LibraryNameProblem(const std::string& name);
// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsValidUtf8(const std::string& text);

}  // namespace persistence
