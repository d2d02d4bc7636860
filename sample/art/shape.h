#pragma once

#include <functional>
#include <vector>

#include "base/geometry.h"

namespace tamrel::art {

/// An area of a picture. Coordinates are pixels from the lower left corner.
struct Shape {
    Rect bounds;

    /// From a point to the edge; negative inside.
    std::function<float(Vector2)> distance;
};

Shape Circle(Vector2 center, float radius);
Shape Ellipse(Vector2 center, Vector2 radii);
Shape Box(Rect area, float cornerRadius = 0);

/// With round ends.
Shape Line(Vector2 from, Vector2 to, float width);
Shape Polygon(std::vector<Vector2> corners);

/// The part of `area` under the graph of a function of x.
Shape Under(Rect area, std::function<float(float)> height);

/// A negative amount shrinks it.
Shape Grown(Shape shape, float amount);
Shape Moved(Shape shape, Vector2 offset);

/// A band along the edge, half inside and half outside.
Shape Edge(Shape shape, float width);

Shape operator|(Shape a, Shape b);
Shape operator&(Shape a, Shape b);
Shape operator-(Shape a, Shape b);

}  // namespace tamrel::art
