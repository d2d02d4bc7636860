#include "art/shape.h"

#include <algorithm>
#include <cmath>

namespace tamrel::art {
namespace {

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    const float share = std::clamp(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f), 0.f, 1.f);
    return glm::distance(point, from + along * share);
}

Rect Around(Rect a, Rect b) {
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace

Shape Circle(Vector2 center, float radius) {
    return Line(center, center, 2 * radius);
}

Shape Ellipse(Vector2 center, Vector2 radii) {
    return {Rect::Between(center - radii, center + radii), [=](Vector2 point) {
                const Vector2 unit = (point - center) / radii;
                const float reach = glm::length(unit), slope = glm::length(unit / radii);
                return slope > 0 ? reach * (reach - 1) / slope : -std::min(radii.x, radii.y);
            }};
}

Shape Box(Rect area, float cornerRadius) {
    return {area, [=](Vector2 point) {
                const Vector2 beyond = glm::abs(point - area.Center()) - area.Size() / 2.f + cornerRadius;
                return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
            }};
}

Shape Line(Vector2 from, Vector2 to, float width) {
    const Rect bounds = Rect::Between(glm::min(from, to), glm::max(from, to));
    return Grown({bounds, [=](Vector2 point) { return DistanceToSegment(point, from, to); }}, width / 2);
}

Shape Polygon(std::vector<Vector2> corners) {
    Rect bounds = Rect::Between(corners.at(0), corners.at(0));
    for (const Vector2& corner : corners) bounds = Around(bounds, Rect::Between(corner, corner));
    return {bounds, [corners = std::move(corners)](Vector2 point) {
                float nearest = INFINITY;
                bool inside = false;
                for (Vector2 a = corners.back(); const Vector2& b : corners) {
                    nearest = std::min(nearest, DistanceToSegment(point, a, b));
                    if ((a.y > point.y) != (b.y > point.y))
                        inside ^= point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
                    a = b;
                }
                return inside ? -nearest : nearest;
            }};
}

Shape Under(Rect area, std::function<float(float)> height) {
    return Box(area) & Shape{area, [height = std::move(height)](Vector2 point) {
                                 const float here = height(point.x);
                                 return (point.y - here) / std::hypot(1.f, height(point.x + 1) - here);
                             }};
}

Shape Grown(Shape shape, float amount) {
    const Rect bounds = Rect::Between(shape.bounds.Min() - amount, shape.bounds.Max() + amount);
    return {bounds, [shape = std::move(shape), amount](Vector2 point) { return shape.distance(point) - amount; }};
}

Shape Moved(Shape shape, Vector2 offset) {
    const Rect bounds = Rect::Between(shape.bounds.Min() + offset, shape.bounds.Max() + offset);
    return {bounds, [shape = std::move(shape), offset](Vector2 point) { return shape.distance(point - offset); }};
}

Shape Edge(Shape shape, float width) {
    const Rect bounds = shape.bounds;
    return Grown({bounds, [shape = std::move(shape)](Vector2 point) { return std::abs(shape.distance(point)); }},
                 width / 2);
}

Shape operator|(Shape a, Shape b) {
    const Rect bounds = Around(a.bounds, b.bounds);
    return {bounds, [a = std::move(a), b = std::move(b)](Vector2 point) {
                return std::min(a.distance(point), b.distance(point));
            }};
}

Shape operator&(Shape a, Shape b) {
    const Rect bounds = a.bounds;
    return {bounds, [a = std::move(a), b = std::move(b)](Vector2 point) {
                return std::max(a.distance(point), b.distance(point));
            }};
}

Shape operator-(Shape a, Shape b) {
    const Rect bounds = a.bounds;
    return {bounds, [a = std::move(a), b = std::move(b)](Vector2 point) {
                return std::max(a.distance(point), -b.distance(point));
            }};
}

}  // namespace tamrel::art
