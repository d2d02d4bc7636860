#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tamrel {

/// Clockwise from up. Any value that is not one of the eight goes nowhere.
enum class Direction : int8_t { INVALID = -1, UP, RIGHT_UP, RIGHT, RIGHT_DOWN, DOWN, LEFT_DOWN, LEFT, LEFT_UP, TOTAL };

constexpr int kDirections = 8;

/// A cell's place, or the difference of two: x grows to the right and y downward. Wide enough that no arithmetic on
/// the numbers that scripts pass can overflow.
struct GridPoint {
    int64_t x = 0, y = 0;

    bool operator==(const GridPoint&) const = default;
    GridPoint operator+(GridPoint other) const { return {x + other.x, y + other.y}; }
    GridPoint operator-(GridPoint other) const { return {x - other.x, y - other.y}; }
    GridPoint operator*(int64_t factor) const { return {x * factor, y * factor}; }
};

constexpr GridPoint StepOf(int direction) {
    constexpr GridPoint kSteps[kDirections] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    return direction >= 0 && direction < kDirections ? kSteps[direction] : GridPoint();
}

constexpr GridPoint StepOf(Direction direction) {
    return StepOf(static_cast<int>(direction));
}

/// Only the signs count, not how far it is along each axis.
constexpr Direction DirectionOf(GridPoint offset) {
    const GridPoint step{std::clamp<int64_t>(offset.x, -1, 1), std::clamp<int64_t>(offset.y, -1, 1)};
    for (int direction = 0; direction < kDirections; ++direction)
        if (StepOf(direction) == step) return static_cast<Direction>(direction);
    return Direction::INVALID;
}

/// How many steps in the eight directions cover the offset.
inline int64_t StepsOver(GridPoint offset) {
    return std::max(std::abs(offset.x), std::abs(offset.y));
}

/// Whether the offset runs along a row, a column or a diagonal.
inline bool IsStraight(GridPoint offset) {
    return offset.x == 0 || offset.y == 0 || std::abs(offset.x) == std::abs(offset.y);
}

}  // namespace tamrel
