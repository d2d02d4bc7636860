/*
 * Draws the interface's plates and three chat faces, and saves them as 48 by 48 pictures. Plate
 * and Face build each one from a few shapes; DrawInterface supplies the colours, corners and
 * mouths.
 */
#include "art/painting.h"
#include "art/subjects.h"

namespace tamrel::art {
namespace {

/// A rounded plate with a rim, to be stretched in nine parts.
Painting Plate(const char* bottom, const char* top, const char* rim, float cornerRadius) {
    const Shape body = Box({2, 3, 44, 43}, cornerRadius);
    Painting plate(48, 48);
    // The shadow goes first, a pixel lower and blurred, so the body hides all but its fringe.
    plate.Fill(Moved(body, {0, -1}), "#00000060", 3).Fill(body, Vertical(3, bottom, 46, top));
    // Drawn in by half the rim's width, so that the rim does not spill over the plate's edge.
    return plate.Stroke(Grown(body, -0.75f), 1.5f, rim);
}

/// For the chat.
Painting Face(const Shape& mouth) {
    const Shape head = Circle({24, 24}, 21);
    Painting face(48, 48);
    face.Fill(head, Vertical(3, "#f0a62e", 45, "#ffe680")).Stroke(head, 2, "#a5661a");
    return face.Fill(Ellipse({16, 29}, {2.6f, 4}) | Ellipse({32, 29}, {2.6f, 4}) | mouth, "#5a3210");
}

}  // namespace

void DrawInterface(const std::string& source) {
    const std::string folder = source + "/bundles/ui/common.bundle/pictures/";
    Plate("#141c33f0", "#1b2542f0", "#8d7744", 12).Save(folder + "panel_plate.png");
    Plate("#c9943a", "#f3d487", "#fbe9b7", 10).Save(folder + "button_plate.png");
    Plate("#26345a", "#41548a", "#6f83b8", 10).Save(folder + "quiet_button_plate.png");
    Plate("#0d1326d0", "#080c1ad0", "#3a4870", 8).Save(folder + "well_plate.png");
    // Keeping the part of the circle below y = 20 gives an open grin with a flat top.
    Face(Circle({24, 20}, 11) & Box({0, 0, 48, 20})).Save(folder + "face1.png");
    Face(Circle({24, 14}, 5)).Save(folder + "face2.png");
    // Only the top of the ring lies above y = 12, which makes a mouth turned down.
    Face(Edge(Circle({24, 7}, 11), 3) & Box({0, 12, 48, 12})).Save(folder + "face3.png");
}

}  // namespace tamrel::art
