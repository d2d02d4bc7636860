/*
 * Keeps the lengths beside partial sums of them: Assign builds both in one pass, Set corrects
 * both, and StartOf and IndexAt work from the sums. Indexes are not checked here, so callers must
 * keep them in range.
 */
#include "engine/ui/lists/item_lengths.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tamrel {
namespace {

int LowestBit(int number) {
    return number & -number;
}

}  // namespace

void ItemLengths::Assign(std::vector<float> all) {
    lengths = std::move(all);
    sums.assign(lengths.size() + 1, 0);
    for (int n = 1; n <= Count(); ++n) {
        sums[n] += lengths[n - 1];
        // Entry n is complete by now, so handing it on once to the next entry that covers it
        // builds the tree in linear time.
        if (const int above = n + LowestBit(n); above <= Count()) sums[above] += sums[n];
    }
}

void ItemLengths::Set(int index, float length) {
    const double change = double(length) - std::exchange(lengths[index], length);
    for (int n = index + 1; change != 0 && n <= Count(); n += LowestBit(n)) sums[n] += change;
}

double ItemLengths::StartOf(int index) const {
    double start = 0;
    // Index 6 adds sums[6], which covers lengths 4 and 5, and sums[4], which covers 0 to 3.
    for (int n = index; n > 0; n -= LowestBit(n)) start += sums[n];
    return start;
}

int ItemLengths::IndexAt(double place) const {
    int index = 0;
    for (int step = static_cast<int>(std::bit_floor(lengths.size())); step > 0; step /= 2) {
        // Equality moves on, so a border belongs to the item that starts there: with lengths 10,
        // 10, 10 the place 20 gives 2. Staying below the count makes the last item the answer for
        // places past the end.
        if (index + step >= Count() || sums[index + step] > place) continue;
        index += step;
        place -= sums[index];
    }
    return index;
}

}  // namespace tamrel
