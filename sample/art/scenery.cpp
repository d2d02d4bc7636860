/*
 * Draws the scenery as numbered tile pictures: trees, a rock, a house, a torch, flames, ripples
 * and flowers. Each helper returns a Painting built from back to front, usually beginning with a
 * ground shadow, and DrawScenery assigns the numbers and saves. Tree and Pine both start from
 * Trunk and paint their crown over it. The flame and ripple helpers take a phase from 0 up to 1,
 * so their frames can loop.
 */
#include <cmath>
#include <numbers>

#include "art/painting.h"
#include "art/subjects.h"
#include "base/error.h"

namespace tamrel::art {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr const char* kShadow = "#10200c58";

struct Leaves {
    const char *dark, *middle, *light;
};

// The trunk ends at y = 70 whatever the height, so a caller's crown must cover that point.
Painting Trunk(int height) {
    Painting tree(96, height);
    tree.Fill(Ellipse({50, 16}, {38, 11}), kShadow, 8);
    return tree.Fill(Polygon({{38, 12}, {48, 9}, {58, 12}, {53, 24}, {52, 70}, {44, 70}, {43, 24}}),
                     Linear({40, 0}, "#7a5637", {56, 0}, "#46301f"));
}

/// Clumps of leaves, the higher and lighter ones over the lower.
Painting Tree(int seed, Leaves leaves) {
    Painting tree = Trunk(150);
    const Vector2 heart(48, 92);
    const auto clumps = [&](int count, Vector2 centre, Vector2 reach, float size, const char* shade, const char* lit) {
        for (int i = 0; i < count; ++i) {
            // Steps of 2.4 radians spread the clumps without visible rows. The first lies on the
            // rim and later ones move inwards, the last of 22 to 0.21 of the reach; the root keeps
            // them evenly dense.
            const float angle = i * 2.4f + seed, out = std::sqrt(1 - float(i) / count);
            const Vector2 at = centre + Vector2(std::cos(angle), std::sin(angle)) * reach * out;
            // From 0.75 to 1.15 times the size. At full reach a large clump extends 31 + 14.95
            // pixels sideways, just inside the 48 available.
            const float radius = size * (0.75f + 0.4f * Scatter(seed * 31 + count, i));
            tree.Fill(Circle(at, radius),
                      Linear(at + Vector2(radius / 2, -radius), shade, at + Vector2(-radius / 2, radius), lit));
        }
    };
    clumps(22, heart, {31, 36}, 13, leaves.dark, leaves.middle);
    // Smaller, lighter clumps set up and to the left look lit from there, and leave the dark ones
    // showing below.
    clumps(26, heart + Vector2(-4, 10), {26, 28}, 9, leaves.middle, leaves.light);
    return tree;
}

Painting Pine() {
    Painting pine = Trunk(170);
    for (int tier = 0; tier < 5; ++tier) {
        // Tiers rise by 23 but are 46 high, so they overlap by half. The last one starts at 122
        // and its tip reaches 168 of the 170 pixels.
        const float foot = 30 + tier * 23.0f, half = 44 - tier * 7.0f;
        // The outline begins at the tip and then follows the hem from left to right, zigzagging by
        // 5 pixels and curving up by 6.4 at both ends.
        std::vector<Vector2> outline{{48, foot + 46}};
        for (int i = -4; i <= 4; ++i)
            outline.emplace_back(48 + half * i / 4, foot + (i % 2 == 0 ? 0 : 5) + i * i * 0.4f);
        // The soft dark copy 4 pixels lower shades the tier beneath, which is already painted.
        pine.Fill(Moved(Polygon(outline), {0, -4}), "#0c221a50", 4)
            .Fill(Polygon(outline), Linear({48 - half, 0}, "#4f8f5c", {48 + half, 0}, "#1c4636"));
    }
    return pine;
}

Painting Rock() {
    Painting rock(48, 40);
    rock.Fill(Ellipse({25, 10}, {20, 7}), kShadow, 5);
    rock.Fill(Grown(Polygon({{9, 10}, {26, 7}, {39, 11}, {36, 23}, {22, 30}, {12, 23}}), 2),
              Linear({12, 30}, "#b4b6ad", {36, 6}, "#5f6662"));
    return rock.Fill(Polygon({{13, 23}, {22, 30}, {33, 24}, {24, 19}}), "#ffffff38");
}

// Expects the walls to be painted already: it first darkens them under the eaves, then lays the
// roof over their top.
void AddRoof(Painting& house) {
    const Shape roof = Polygon({{1, 88}, {12, 76}, {180, 76}, {191, 88}, {176, 92}, {160, 150}, {32, 150}, {16, 92}});
    house.Fill(Box({18, 62, 156, 20}), Vertical(62, "#00000000", 78, "#00000070"));
    house.Fill(roof, Vertical(76, "#3a4a60", 150, "#6b84a0"));
    // Ribs stand 9.6 apart at the eaves and 7 at the ridge, which suggests a slope leaning back.
    // Intersecting with the roof trims their ends.
    for (int i = -9; i <= 9; ++i) house.Fill(Line({96 + i * 9.6f, 76}, {96 + i * 7.0f, 150}, 2) & roof, "#1c253650");
    for (int y = 90; y < 150; y += 12) house.Fill(Line({0, y}, {192, y}, 1) & roof, "#ffffff20");
    house.Fill(Line({28, 152}, {164, 152}, 8) | Line({28, 152}, {22, 160}, 6) | Line({164, 152}, {170, 160}, 6),
               "#2b374a");
}

Painting House() {
    Painting house(192, 170);
    house.Fill(Box({8, 4, 180, 24}, 10), kShadow, 8);
    house.Fill(Box({18, 12, 156, 70}), Vertical(12, "#d8c9a8", 80, "#f3ead3"))
        .Fill(Box({14, 8, 164, 11}, 2), Vertical(8, "#6f706c", 19, "#a3a39b"));
    for (const float x : {21, 72, 120, 171}) house.Fill(Box({x - 3, 18, 6, 62}), "#8a3a2a");
    house.Fill(Box({80, 18, 32, 46}, 2), Vertical(18, "#4a2c1c", 64, "#6e4328"))
        .Fill(Line({96, 19}, {96, 63}, 1), "#2a180e");
    for (const float x : {46, 146}) {
        const Shape window = Circle({x, 47}, 13);
        house.Fill(window, Radial({x, 47}, 13, "#ffe9a8", "#e8a84e")).Stroke(window, 3, "#5b3822");
        // The bars are longer than the window is wide and are cut to its circle.
        for (const float d : {-4.5f, 4.5f})
            house.Fill((Line({x + d, 30}, {x + d, 64}, 1.5f) | Line({x - 15, 47 + d}, {x + 15, 47 + d}, 1.5f)) & window,
                       "#5b3822");
    }
    // Must come last, since the walls reach up to y = 82 and the eaves start at 76.
    AddRoof(house);
    return house;
}

Painting Torch() {
    Painting torch(48, 64);
    torch.Fill(Ellipse({25, 12}, {13, 5}), kShadow, 4).Fill(Box({17, 10, 14, 7}, 2), "#77786f");
    torch.Fill(Box({21, 14, 6, 36}), Linear({21, 0}, "#6e4a2c", {27, 0}, "#3e2817"));
    return torch.Fill(Polygon({{19, 46}, {29, 46}, {34, 56}, {14, 56}}), Vertical(46, "#2d2a2a", 56, "#6a5546"));
}

/// Stands 32 pixels above the foot of its torch.
Painting Flame(float phase) {
    Painting flame(48, 72);
    // The tip sways once per loop while the height beats twice, so phase 1 would match phase 0.
    // Four frames give leans of 0, 3, 0, -3 and heights of 29, 21, 29, 21.
    const float lean = 3 * std::sin(phase * kTurn), height = 25 + 4 * std::cos(phase * 2 * kTurn);
    flame.Fill(Circle({24, 32}, 23), Radial({24, 32}, 23, "#ff8a2cb0", "#ff5a1000"));
    flame.Fill(Circle({24, 30}, 7) | Polygon({{17.5f, 32}, {30.5f, 32}, {24 + lean, 27 + height}}), "#ff6a14", 2);
    // The bright core leans half as far as the flame, so it stays within it.
    return flame.Fill(Circle({24, 29}, 4) | Polygon({{20, 30}, {28, 30}, {24 + lean / 2, 27 + height * 0.6f}}),
                      "#ffe9a0", 2);
}

Painting Ripple(float phase) {
    Painting ripple(48, 32);
    // Two rings half a cycle apart. A ring has faded to nothing by age 1, so its restart in the
    // middle causes no jump.
    for (const float age : {phase, std::fmod(phase + 0.5f, 1.0f)})
        ripple.Stroke(Ellipse({24, 16}, Vector2(20, 9) * (0.15f + 0.85f * age)), 1.2f,
                      Color{1, 1, 1, 0.5f * (1 - age)});
    return ripple;
}

Painting Flowers(int seed, const char* petals) {
    Painting flowers(48, 32);
    for (int i = 0; i < 5; ++i) {
        // The ranges leave room for petals and stem: the lowest flower sits at y = 9 and its stem
        // ends at 3. A different seed for y keeps flowers off a diagonal.
        const Vector2 at(6 + 36 * Scatter(seed, i), 9 + 17 * Scatter(seed + 9, i));
        flowers.Fill(Line(at, at - Vector2(1, 6), 1.2f), "#2f5f2a");
        for (int petal = 0; petal < 5; ++petal)
            flowers.Fill(Circle(at + 2.1f * Vector2(std::sin(petal * kTurn / 5), std::cos(petal * kTurn / 5)), 1.5f),
                         petals);
        flowers.Fill(Circle(at, 1.1f), "#f0b429");
    }
    return flowers;
}

}  // namespace

// The house takes numbers 5 and 6: Stamp shifts it left by 0 or 96, and clipping leaves one half
// in each 96 pixel wide picture.
void DrawScenery(const std::string& source) {
    // The numbers are those in the legend of maps/1.json.
    const auto object = [&](int number, const Painting& painting) {
        painting.Save(fmt::format("{}/tiles/Objects0/{}.png", source, number));
    };
    object(0, Tree(1, {"#1f4a2a", "#3d7c38", "#86bd55"}));
    object(1, Tree(2, {"#2c5422", "#578d31", "#b1cf5c"}));
    object(2, Tree(3, {"#9c4f6a", "#dc86a0", "#ffd3dc"}));
    object(3, Pine());
    object(4, Rock());
    // No object is wider than the margin of tiles that is kept beyond the screen's left edge.
    for (const int half : {0, 1}) object(5 + half, Painting(96, 170).Stamp(House(), -96 * half, 0));
    object(7, Torch());
    // Flames take the numbers 10 to 13 and ripples 20 to 25, in the order of their phases.
    for (int frame = 0; frame < 4; ++frame) object(10 + frame, Flame(frame / 4.0f));
    for (int frame = 0; frame < 6; ++frame) object(20 + frame, Ripple(frame / 6.0f));

    // The number is also the seed, so the three colours of flowers differ in layout too.
    for (int number = 0; const char* petals : {"#fffaf0", "#ffd84d", "#b9a4f5"}) {
        Flowers(number, petals).Save(fmt::format("{}/tiles/SmTiles0/{}.png", source, number));
        ++number;
    }
}

}  // namespace tamrel::art
