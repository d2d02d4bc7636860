/*
 * Builds the picture from back to front, since later triangles cover earlier ones: sky, stars,
 * moon, then three ridges from the farthest to the nearest. Colours sit on the vertices and blend
 * between them, and soft edges come from vertices with alpha 0. Positions follow from the
 * component's rectangle, so a new size gives a new mesh and not a stretched one.
 */
#include "app/windows/night_backdrop.h"

#include <cmath>
#include <numbers>
#include <random>

namespace tamrel {
namespace {

// Heights and radii are shares of the picture's height.
struct Ridge {
    float level, relief, phase;
    Color32 crest, foot;
};

constexpr Color32 kZenith{9, 15, 38}, kHorizon{84, 104, 150};
constexpr float kHorizonLevel = 0.3f;
constexpr Ridge kRidges[] = {{0.47f, 0.085f, 1.3f, {47, 64, 108}, {72, 92, 136}},
                             {0.36f, 0.065f, 4.1f, {29, 43, 80}, {48, 65, 104}},
                             {0.25f, 0.045f, 8.7f, {15, 23, 47}, {7, 11, 24}}};

/// The width over which an edge fades out, which smooths it.
constexpr float kFringe = 1.25f;

Color32 WithAlpha(Color32 color, int alpha) {
    return {color.r, color.g, color.b, static_cast<uint8_t>(alpha)};
}

Vertex At(Vector2 point, Color32 color) {
    return {Vector3(point, 0), color};
}

/// A disc that is solid out to `solid` and fades away from there to `radius`.
void AddDisc(MeshBuilder& mesh, Vector2 center, float solid, float radius, Color32 color) {
    const int sides = radius < 8 ? 6 : 48;
    const auto spoke = [&](int i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / float(sides);
        return Vector2(std::cos(angle), std::sin(angle));
    };
    for (int i = 0; i < sides; ++i) {
        const Vertex a = At(center + spoke(i) * solid, color), b = At(center + spoke(i + 1) * solid, color);
        // A triangle given as a quad with its last corner repeated. When `solid` is 0 it has no
        // area, and the fading ring below makes up the whole disc.
        mesh.AddQuad(At(center, color), a, b, b);
        mesh.AddQuad(a, At(center + spoke(i) * radius, WithAlpha(color, 0)),
                     At(center + spoke(i + 1) * radius, WithAlpha(color, 0)), b);
    }
}

void AddSky(MeshBuilder& mesh, Rect area) {
    // The sky starts at 0.3 of the height. Its lower edge is hidden by the first ridge, which
    // reaches from about 0.29 up to at least 0.38.
    const Vector2 low(area.x, area.y + area.height * kHorizonLevel), high = area.Max();
    mesh.AddQuad(At(low, kHorizon), At({low.x, high.y}, kZenith), At(high, kZenith), At({high.x, low.y}, kHorizon));

    // The fixed seed gives the same stars each time the mesh is rebuilt.
    std::minstd_rand random(11);
    const auto share = [&] { return float(random() % 1000) / 1000; };
    for (int i = 0; i < 90; ++i) {
        // Braces fix the order of the two draws, which a call's parentheses would not. Stars stay
        // in the upper 45 percent.
        const Vector2 place{share(), 0.55f + 0.45f * share()};
        const float brightness = share();
        // The radius stays below 2.4, so AddDisc uses six sides. A brightness of 0.5 gives an
        // alpha of 155.
        AddDisc(mesh, area.Min() + place * area.Size(), 0.4f, 1.4f + brightness,
                WithAlpha({225, 233, 255}, int(70 + 170 * brightness)));
    }

    const Vector2 moon = area.Min() + Vector2(0.76f, 0.76f) * area.Size();
    const float radius = area.height * 0.06f;
    // The glow goes under the disc. At a height of 1000 the moon's radius is 60 and the glow's
    // 192.
    AddDisc(mesh, moon, 0, radius * 3.2f, {190, 205, 255, 70});
    AddDisc(mesh, moon, radius, radius + kFringe, {248, 240, 214});
}

void AddRidge(MeshBuilder& mesh, Rect area, const Ridge& ridge, float footLevel) {
    constexpr int kSteps = 160;
    const auto crest = [&](int step) {
        // `t` measures x in picture heights, so a wider picture shows more peaks, not broader
        // ones.
        const float x = area.width * float(step) / kSteps, t = x / area.height * 4 + ridge.phase;
        const float height = 0.7f - 1.3f * std::abs(std::sin(t * 0.55f)) + 0.35f * std::sin(t * 2.3f + ridge.phase) +
                             0.1f * std::sin(t * 6.1f);
        return area.Min() + Vector2(x, area.height * (ridge.level + ridge.relief * height));
    };
    const float foot = area.y + area.height * footLevel, peak = area.y + area.height * (ridge.level + ridge.relief);
    const auto shaded = [&](Vector2 point) {
        // 0 at the foot and 1 at the peak level. It depends on height alone, so a low crest gets a
        // colour nearer to the foot's.
        const float share = (point.y - foot) / (peak - foot);
        return At(point, ToColor32(ToColor(ridge.foot) * (1 - share) + ToColor(ridge.crest) * share));
    };
    // Gives the point kFringe above a crest point, fully transparent, to soften the outline.
    const auto faded = [](const Vertex& below) {
        return At(Vector2(below.position) + Vector2(0, kFringe), WithAlpha(below.color, 0));
    };
    for (int step = 0; step < kSteps; ++step) {
        const Vertex a = shaded(crest(step)), b = shaded(crest(step + 1));
        mesh.AddQuad(shaded({a.position.x, foot}), a, b, shaded({b.position.x, foot}));
        mesh.AddQuad(a, faded(a), faded(b), b);
    }
}

}  // namespace

void NightBackdrop::PopulateMesh(MeshBuilder& mesh) {
    const Rect area = GetRectTransform().LocalRect();
    // AddRidge divides by the height.
    if (area.height <= 0) return;
    AddSky(mesh, area);
    // Each ridge reaches only just behind the next, so that few pixels are drawn twice.
    for (size_t i = 0; i < std::size(kRidges); ++i) {
        const bool isLast = i + 1 == std::size(kRidges);
        // The next crest dips at most 1.05 times its relief below its level (0.7 - 1.3 - 0.35 -
        // 0.1), so 1.1 leaves no gap. The first ridge's foot is 0.36 - 1.1 * 0.065, about 0.289.
        AddRidge(mesh, area, kRidges[i], isLast ? 0 : kRidges[i + 1].level - 1.1f * kRidges[i + 1].relief);
    }
}

}  // namespace tamrel
