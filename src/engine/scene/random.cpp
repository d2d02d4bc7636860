/*
 * Draws from one shared generator, seeded from the system's random device until `Seed` is called.
 */
#include "engine/scene/random.h"

#include <random>

namespace tamrel {
namespace {

std::mt19937 generator{std::random_device()()};

}  // namespace

void Random::Seed(uint32_t seed) {
    generator.seed(seed);
}

// With the bounds reversed `min` still counts and `max` does not: `Integer(5, 2)` gives 3, 4 or 5.
int Random::Integer(int min, int max) {
    if (min == max) return min;
    return (min < max ? std::uniform_int_distribution(min, max - 1)
                      : std::uniform_int_distribution(max + 1, min))(generator);
}

float Random::Between(float min, float max) {
    return min + (max - min) * std::generate_canonical<float, 24>(generator);
}

// Redraws points outside the sphere; about half pass.
Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const Vector3 point{Between(-1, 1), Between(-1, 1), Between(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace tamrel
