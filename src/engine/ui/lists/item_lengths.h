#pragma once

#include <vector>

namespace tamrel {

/// The lengths of items that lie end to end. Changing one, and finding where one starts or which is at a place, take
/// logarithmic time: the sums are kept in a binary indexed tree.
class ItemLengths {
public:
    void Assign(std::vector<float> all);
    const std::vector<float>& All() const { return lengths; }
    int Count() const { return static_cast<int>(lengths.size()); }

    void Set(int index, float length);

    /// The count itself gives the end of the last.
    double StartOf(int index) const;

    /// The nearest item for a place outside them all; 0 when there are none.
    int IndexAt(double place) const;

private:
    std::vector<float> lengths;
    std::vector<double> sums;  ///< Entry n, from 1, adds up as many lengths before n as the lowest bit of n says.
};

}  // namespace tamrel
