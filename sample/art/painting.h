#pragma once

#include "art/shape.h"
#include "formats/picture.h"

namespace tamrel::art {

/// A colour for every point.
struct Paint {
    Paint(Color color);
    Paint(const char* color);  ///< As in "#ffcc00" and "#00000080".
    explicit Paint(std::function<Color(Vector2)> at) : at(std::move(at)) {}

    std::function<Color(Vector2)> at;
};

Paint Linear(Vector2 from, Paint atFrom, Vector2 to, Paint atTo);
Paint Vertical(float bottom, Paint atBottom, float top, Paint atTop);
Paint Radial(Vector2 center, float radius, Paint inner, Paint outer);

/// From 0 to 1, and always the same for the same two numbers.
float Scatter(int a, int b = 0);

/// From 0 to 1, changing smoothly over about one unit.
float Noise(Vector2 point, int seed = 0);

/// A picture that starts transparent, and takes anti-aliased shapes one over another.
class Painting {
public:
    Painting(int width, int height);

    Rect Area() const { return {0, 0, float(width), float(height)}; }

    /// `softness` is the width in pixels over which the edge fades: more than 1 makes a glow or a shadow.
    Painting& Fill(const Shape& shape, const Paint& paint, float softness = 1);
    Painting& Stroke(const Shape& shape, float lineWidth, const Paint& paint);

    /// Lays another painting over this one, with its lower left corner at the place.
    Painting& Stamp(const Painting& other, int x, int y);

    Picture ToPicture() const;

    /// Writes a PNG file, making its folders.
    void Save(const std::string& path) const;

private:
    void Cover(int x, int y, Color premultiplied);

    int width, height;
    std::vector<Color> pixels;  ///< Multiplied by alpha.
};

}  // namespace tamrel::art
