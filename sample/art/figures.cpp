/*
 * Draws the animated figures and the sword they carry as PNG frames, with a pictures.json for each
 * model. DrawFigures hands DrawModel a function that turns a Pose into rods; DrawModel runs it for
 * the frames of each animation in eight directions, and Draw sorts, projects and paints the rods.
 * Body and Sword read the same Pose, so a sword frame fits the hand of the role frame with the
 * same name, though the two are separate pictures.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/painting.h"
#include "art/subjects.h"
#include "base/error.h"
#include "base/file.h"

// A figure is a puppet of rods in three dimensions, seen from the front and above. Posing it once gives all eight
// directions. Its x is to its right, y is up and z is ahead, in pixels.
namespace tamrel::art {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kFrameWidth = 96, kFrameHeight = 112;
// The pixel, counted from the lower left, where the model's origin lands. The offsets in
// pictures.json follow from it: 25 - 48 = -23 and 12.5 - (112 - 16) = -83.5.
const Vector2 kFeet(48, 16);

struct Rod {
    Vector3 from, to;
    float width;
    const char* color;
};

struct Outfit {
    const char *name, *coat, *trim, *legs, *hair, *skin;
};

struct Pose {
    float stride = 0;  ///< From -1 to 1: how far the left foot is ahead.
    // Lifts the whole body except the feet and shoes, which stay on the ground while the legs
    // stretch.
    float bob = 0;
    Vector3 hand{14, 26, 4};
    // Direction from the grip to the tip. Its length does not matter, as Sword normalizes it.
    Vector3 blade{0.15f, 0.55f, 0.82f};
};

Pose Stand(float phase) {
    return {.bob = std::sin(phase * kTurn) * 0.7f};
}

Pose Walk(float phase) {
    const float stride = std::sin(phase * kTurn);
    // The body is highest, by 1.8, as the legs pass each other and sinks to 0 at full stride. The
    // right hand goes forward with the left foot.
    return {stride, 1.8f * (1 - std::abs(stride)), {14, 27, 3 + 7 * stride}};
}

Pose Attack(float phase) {
    // The angle swings from the right and slightly behind (2 radians) round to the left and ahead
    // (-1.1), and rests before phase 0.1 and after 0.7.
    const float sweep = glm::mix(2.0f, -1.1f, glm::smoothstep(0.1f, 0.7f, phase));
    const Vector3 out = Normalized({std::sin(sweep), 0.9f - 1.4f * phase, std::cos(sweep)});
    // The hand lies 13 pixels from the shoulder along the blade's own direction, so arm and sword
    // form one line.
    return {0.7f, -1, Vector3(5, 37, 3) + out * 13.0f, out};
}

std::vector<Rod> Body(const Pose& pose, const Outfit& outfit) {
    const Vector3 up(0, pose.bob, 0), head = Vector3(0, 56, 1) + up;
    std::vector<Rod> rods{
        {Vector3(0, 25, 0) + up, Vector3(0, 37, 0) + up, 20, outfit.coat},
        {Vector3(-8, 26, 2) + up, Vector3(8, 26, 2) + up, 4, outfit.trim},
        {Vector3(-8, 26, -2) + up, Vector3(8, 26, -2) + up, 4, outfit.trim},
        {head + Vector3(0, -1.5f, 3), head + Vector3(0, -1, 3), 20, outfit.skin},
        {head + Vector3(0, 2, -4), head + Vector3(0, 3, -3), 20, outfit.hair},
        {head + Vector3(-5, 8, 5), head + Vector3(5, 8, 5), 8, outfit.hair},
        {head + Vector3(0, 14, -3), head + Vector3(0, 16, -4), 8, outfit.hair},
    };
    for (const float side : {-1.0f, 1.0f}) {
        // Side -1 is the left, so the left foot follows the stride and the right foot mirrors it.
        const float ahead = -side * pose.stride;
        const Vector3 foot(side * 5, 3 + std::max(ahead, 0.0f) * 2, ahead * 10),
            eye = head + Vector3(side * 4.2f, 1, 9);
        // Only the right hand comes from the pose. The left one swings against its own foot.
        const Vector3 hand = (side > 0 ? pose.hand : Vector3(-14, 27, -7 * ahead)) + up;
        rods.push_back({Vector3(side * 4.5f, 19, -1) + up, foot, 7.5f, outfit.legs});
        rods.push_back({foot, foot + Vector3(0, 0, 3), 7, "#3a2a22"});
        rods.push_back({Vector3(side * 10, 40, 0) + up, hand, 7, outfit.coat});
        rods.push_back({hand, hand + Vector3(0, -0.5f, 0.5f), 6, outfit.skin});
        rods.push_back({eye, eye - Vector3(0, 2, 0), 2.4f, "#20181a"});
    }
    return rods;
}

std::vector<Rod> Sword(const Pose& pose) {
    // Must match how Body places the right hand, bob included, or the sword would drift out of the
    // fist.
    const Vector3 grip = pose.hand + Vector3(0, pose.bob, 0), along = Normalized(pose.blade);
    const Vector3 guard = grip + along * 4.0f, across = Normalized(glm::cross(along, Vector3(0.4f, 1, 0))) * 4.0f;
    return {{guard, guard + along * 25.0f, 3.4f, "#e8f0f8"}, {guard - across, guard + across, 3, "#e2b64c"}};
}

Painting Draw(std::vector<Rod> rods, int direction, bool withShadow) {
    const Quaternion turn = AngleAxis(direction * 45.0f, {0, 1, 0});
    const auto place = [&](Vector3 point) {
        // Projects onto the frame: height counts 0.92 and depth raises a point by half its z. In
        // direction 0 the head's (0, 56, 1) lands at 16 + 51.52 + 0.5 = 68.02 pixels up.
        return kFeet + Vector2((turn * point).x, point.y * 0.92f + (turn * point).z * 0.5f);
    };
    // Sums of both ends serve as well as their middles, since only the order counts. Height brings
    // a rod nearer to the viewer.
    const auto away = [&](const Rod& rod) { return (turn * (rod.from + rod.to)).z - (rod.from.y + rod.to.y) * 0.25f; };
    // Farthest first, so nearer rods cover them; the eyes vanish behind the head when the figure
    // faces away. A stable sort keeps rods of equal depth in their listed order.
    std::ranges::stable_sort(rods, std::greater(), away);

    Painting frame(kFrameWidth, kFrameHeight);
    if (withShadow) frame.Fill(Ellipse(kFeet, {17, 7}), "#10180c60", 4);
    // Outlines go down before any colour, so they show around the whole silhouette and not between
    // overlapping limbs.
    for (const Rod& rod : rods) frame.Fill(Line(place(rod.from), place(rod.to), rod.width + 2.4f), "#231b22");
    for (const Rod& rod : rods) {
        // What a copy moved up and left leaves uncovered is a sliver at the lower right, which is
        // darkened as shade.
        const Shape shape = Line(place(rod.from), place(rod.to), rod.width);
        frame.Fill(shape, rod.color).Fill(shape - Moved(shape, Vector2(-0.2f, 0.14f) * rod.width), "#1a103038");
    }
    return frame;
}

/// The animations are named for their direction, as in "walk3".
void DrawModel(const std::string& folder, bool withShadow, FunctionRef<std::vector<Rod>(const Pose&)> rodsOf) {
    const struct {
        const char* name;
        int frames;
        Pose (*pose)(float phase);
    } animations[] = {{"stand", 4, Stand}, {"walk", 6, Walk}, {"attack", 5, Attack}};

    // Phases stop short of 1, which would repeat phase 0: the six walk frames run from 0 to 5/6.
    // Direction 3, frame 2 of the walk is saved as walk3_2.png.
    for (const auto& [name, frames, pose] : animations)
        for (int direction = 0; direction < 8; ++direction)
            for (int frame = 0; frame < frames; ++frame)
                Draw(rodsOf(pose(float(frame) / frames)), direction, withShadow)
                    .Save(fmt::format("{}/{}{}_{}.png", folder, name, direction, frame));
    // Offsets run from 25 pixels left of the figure's place and 12.5 above it to a frame's top left corner.
    WriteFile(folder + "/pictures.json",
              fmt::format(R"({{"*": {{"offset": [{}, {}]}}}})", 25 - kFeet.x, 12.5f - (kFrameHeight - kFeet.y)));
}

}  // namespace

void DrawFigures(const std::string& source) {
    constexpr Outfit kOutfits[] = {
        {"hero", "#3f78c8", "#f0cf6a", "#2f3a55", "#2c2430", "#f7d3b0"},
        {"guard", "#8a93a6", "#c8383a", "#33303f", "#b7302e", "#e3bc96"},
        {"pedlar", "#c9694a", "#f1e2bd", "#5d4a3a", "#6b4428", "#f2c9a2"},
        {"herbalist", "#e9e2c8", "#4f9a6a", "#5a7a62", "#c9ccd2", "#f2c9a2"},
    };
    for (const Outfit& outfit : kOutfits)
        DrawModel(source + "/models/role/" + outfit.name, true, [&](const Pose& pose) { return Body(pose, outfit); });
    // The sword has no shadow of its own, because the role frames already hold one at the feet.
    DrawModel(source + "/models/weapon/sword", false, [](const Pose& pose) { return Sword(pose); });
}

}  // namespace tamrel::art
