#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace tamrel {

/// Feeds one input to one reader as its callers do. A failure that the reader reports as `Error` is a sound answer to
/// bad bytes, and `FeedFuzzEntry` takes it; anything else (another exception, a crash, a sanitizer report) is a fault.
struct FuzzEntry {
    std::string_view name;
    void (*feed)(ByteView input);
};

/// The tables of the groups, each in a library of its own: tamrel_fuzz_formats, tamrel_fuzz_script and so on.
std::span<const FuzzEntry> FormatsFuzzEntries();
std::span<const FuzzEntry> ScriptFuzzEntries();
std::span<const FuzzEntry> SceneFuzzEntries();
std::span<const FuzzEntry> TextFuzzEntries();
std::span<const FuzzEntry> HudFuzzEntries();

/// Fails when the table has no entry of this name.
const FuzzEntry& FindFuzzEntry(std::span<const FuzzEntry> entries, std::string_view name);

void FeedFuzzEntry(const FuzzEntry& entry, ByteView input);

/// The inputs kept for an entry under fuzz/corpus/<name>/: its seeds and every input that once found a fault.
std::vector<std::string> KeptInputs(std::string_view name);

/// Takes the first byte off the input, for an entry that chooses among ways to read the rest; 0 when it is empty.
uint8_t TakeChoice(ByteView& input);

}  // namespace tamrel
