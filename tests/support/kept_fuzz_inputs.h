#pragma once

#include <gtest/gtest.h>

#include "base/file.h"
#include "fuzz/fuzz_entry.h"

namespace tamrel {

/// Replays the inputs kept for a fuzz target (its seeds, and every input that once found a fault) through the entry
/// that the target calls, so that each build and sanitizer sees them.
class KeptFuzzInputs : public testing::TestWithParam<FuzzEntry> {};

inline void PrintTo(const FuzzEntry& entry, std::ostream* out) {
    *out << entry.name;
}

TEST_P(KeptFuzzInputs, AreReadOrRefused) {
    const std::vector<std::string> inputs = KeptInputs(GetParam().name);
    ASSERT_FALSE(inputs.empty()) << "fuzz/corpus/" << GetParam().name << " holds no inputs";
    for (const std::string& path : inputs) EXPECT_NO_THROW(FeedFuzzEntry(GetParam(), ReadFile(path))) << path;
}

}  // namespace tamrel

/// One test for each entry of the group's table.
#define TAMREL_REPLAY_KEPT_FUZZ_INPUTS(table)                                  \
    INSTANTIATE_TEST_SUITE_P(Fuzz, KeptFuzzInputs, testing::ValuesIn(table()), \
                             [](const auto& info) { return std::string(info.param.name); })
