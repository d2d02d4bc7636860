/*
 * Looks up fuzz entries by name, runs them and lists their stored inputs. Only `Error` is
 * swallowed when an entry runs; other exceptions reach the fuzzer.
 */
#include "fuzz/fuzz_entry.h"

#include <algorithm>

#include "base/error.h"
#include "base/file.h"

namespace tamrel {

const FuzzEntry& FindFuzzEntry(std::span<const FuzzEntry> entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &FuzzEntry::name);
    if (found == entries.end()) throw Error("there is no fuzz entry \"{}\"", name);
    return *found;
}

void FeedFuzzEntry(const FuzzEntry& entry, ByteView input) {
    try {
        entry.feed(input);
    } catch (const Error&) {
    }
}

std::vector<std::string> KeptInputs(std::string_view name) {
    const std::string folder = fmt::format("{}/{}", TAMREL_FUZZ_CORPUS, name);
    std::vector<std::string> paths;
    for (const std::string& file : ListFiles(folder)) paths.push_back(fmt::format("{}/{}", folder, file));
    return paths;
}

uint8_t TakeChoice(ByteView& input) {
    if (input.empty()) return 0;
    // The cast comes before any widening, so byte 0xFF gives 255 even where char is signed, and a
    // caller's remainder is never negative.
    const auto choice = static_cast<uint8_t>(input.front());
    input.remove_prefix(1);
    return choice;
}

}  // namespace tamrel
