#pragma once

namespace tamrel {

/// A container's elements from last to first, for a range-based loop. clang 14 cannot compile the standard library's
/// reverse view of g++ 12, and the fuzz targets are built with clang.
template <class Container>
class Reversed {
public:
    explicit Reversed(Container& container) : container(container) {}

    auto begin() const { return container.rbegin(); }
    auto end() const { return container.rend(); }

private:
    Container& container;
};

}  // namespace tamrel
