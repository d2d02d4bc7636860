#include "art/painting.h"
#include "art/subjects.h"

namespace tamrel::art {
namespace {

constexpr int kSide = 96;
constexpr const char* kInk = "#10152a";

Painting Sword() {
    const Shape blade = Polygon({{30, 38}, {74, 82}, {86, 86}, {82, 74}, {38, 30}});
    Painting icon(kSide, kSide);
    icon.Fill(blade, "#7fc4ff60", 12).Fill(blade, Linear({50, 60}, "#ffffff", {60, 50}, "#8fa6c4"));
    icon.Fill(Line({16, 16}, {33, 33}, 7), "#7a3f24").Fill(Line({22, 45}, {45, 22}, 7), "#e3b756");
    return icon.Fill(Circle({14, 14}, 6), "#e3b756");
}

Painting Gourd() {
    const Shape body = Circle({48, 32}, 25) | Circle({48, 64}, 16);
    Painting icon(kSide, kSide);
    icon.Fill(Box({43, 76, 10, 12}, 3), "#7a3f24").Fill(body, Radial({40, 48}, 44, "#ffd98a", "#c4672a"));
    return icon.Stroke(body, 1.5f, kInk).Fill(Line({36, 53}, {60, 53}, 5), "#c2303a");
}

Painting Jade() {
    const Shape ring = Circle({48, 46}, 33) - Circle({48, 46}, 11);
    Painting icon(kSide, kSide);
    icon.Fill(ring, "#6effc050", 12).Fill(ring, Linear({28, 72}, "#c6f7d8", {68, 20}, "#27916a"));
    return icon.Stroke(Circle({48, 46}, 23), 1.5f, "#ffffff70").Fill(Line({48, 57}, {48, 90}, 4), "#c2303a");
}

Painting Coin() {
    const Shape coin = Circle({48, 48}, 35) - Box({38, 38, 20, 20}, 1);
    Painting icon(kSide, kSide);
    icon.Fill(coin, Linear({26, 74}, "#fbe9b7", {70, 22}, "#b97f26"));
    return icon.Stroke(Grown(coin, -4), 1.5f, "#7d5416").Stroke(coin, 1.5f, kInk);
}

}  // namespace

void DrawTreasures(const std::string& source) {
    const std::string folder = source + "/atlases/treasures/";
    Sword().Save(folder + "sword.png");
    Gourd().Save(folder + "gourd.png");
    Jade().Save(folder + "jade.png");
    Coin().Save(folder + "coin.png");
}

}  // namespace tamrel::art
