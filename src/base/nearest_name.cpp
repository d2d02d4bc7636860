/*
 * Suggests a name for a mistyped one by measuring the edit distance to each candidate and keeping
 * the single closest within a limit.
 */
#include "base/nearest_name.h"

#include <algorithm>

namespace tamrel {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Edits that turn one text into the other, ignoring case, counting a swap of neighbours as one.
size_t EditDistance(std::string_view a, std::string_view b) {
    // d[i][j] is the distance between the first i letters of `a` and the first j of `b`. Row and
    // column 0 stand for an empty text.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    const auto same = [&](size_t i, size_t j) { return Lower(a[i]) == Lower(b[j]); };
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same(i - 1, j - 1) ? 0 : 1)});
            // Two crossed neighbours cost one edit on top of the texts before them, so "ab" and
            // "ba" differ by 1, not 2.
            if (i > 1 && j > 1 && same(i - 1, j - 2) && same(i - 2, j - 1))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::string_view NearestName(std::string_view typed, const std::vector<std::string_view>& candidates) {
    // Past a third of the name, a guess is more often wrong than helpful.
    const size_t most = std::clamp<size_t>(typed.size() / 3, 1, 2);
    std::string_view nearest;
    // Starting one above the limit rejects anything farther. Four typed letters allow 1 edit, nine
    // allow 2.
    size_t best = most + 1;
    bool tied = false;
    for (std::string_view candidate : candidates) {
        const size_t distance = EditDistance(typed, candidate);
        if (distance < best) {
            best = distance;
            nearest = candidate;
            // A closer candidate ends any tie among farther ones; a repeat of the same name does
            // not make a tie.
            tied = false;
        } else if (distance == best && candidate != nearest) {
            tied = true;
        }
    }
    return tied ? std::string_view() : nearest;
}

std::string DidYouMean(std::string_view typed, const std::vector<std::string_view>& candidates) {
    const std::string_view nearest = NearestName(typed, candidates);
    return nearest.empty() ? "" : " (did you mean \"" + std::string(nearest) + "\"?)";
}

}  // namespace tamrel
