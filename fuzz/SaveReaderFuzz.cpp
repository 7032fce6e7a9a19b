// libFuzzer target: the save reader on arbitrary bytes must return a record or an error, never
// crash, leak or trip a sanitizer. A record it accepts must write back to a stream it accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "persistence/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = persistence::ReadPlayerData(std::span(data, size));
    if (read) {
        std::vector<std::uint8_t> again = persistence::WritePlayerData(read.value().data);
        if (!persistence::ReadPlayerData(again)) std::abort();
    } else if (read.error().empty()) {
        std::abort();
    }
    return 0;
}
