/*
 * Paints three mountain landscapes from Mood settings and encodes the dawn one as the intro video.
 * Landscape works from back to front: sky, sun, wisps of cloud, then five ranges that grow darker
 * and lower as they come nearer. Randomness comes from Scatter and Noise with the mood's seed, so
 * a run repeats the same pictures. DrawLandscapes paints the dawn once and uses it for both the
 * loading screen and the video.
 */
#include <cmath>

#include "art/painting.h"
#include "art/subjects.h"
#include "base/file.h"
#include "formats/ogg_file.h"

namespace tamrel::art {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Mood {
    const char *zenith, *horizon, *sun, *mist, *rock;
    Vector2 sunPlace;
    int seed;
};

constexpr Mood kDawn{"#3c6aa0", "#f7d9b0", "#fff6dc", "#c9cfd6", "#12303a", {900, 470}, 3};
constexpr Mood kDusk{"#241b4a", "#f0895c", "#ffe0a3", "#a5607a", "#170f2b", {330, 440}, 8};
constexpr Mood kMoonlight{"#0b1433", "#4f7f9c", "#f4f1dc", "#456d8c", "#08141f", {1010, 540}, 15};

Shape Pine(Vector2 foot, float height) {
    Shape pine = Line(foot, foot + Vector2(0, height / 2), height / 16);
    for (const float tier : {0.15f, 0.35f, 0.55f}) {
        // Higher tiers are narrower. For a height of 100 the lowest reaches 23.8 to each side and
        // the highest 12.6, with its tip at exactly 55 + 45 = 100.
        const Vector2 base = foot + Vector2(0, height * tier), reach(height * 0.28f * (1 - tier), 0);
        pine = pine | Polygon({base - reach, base + Vector2(0, height * 0.45f), base + reach});
    }
    return pine;
}

/// `nearness` runs from 0 for the farthest range to 1 for the nearest, which has trees.
void AddRange(Painting& painting, const Mood& mood, float nearness) {
    // Nearness in steps of a quarter moves the seed by 10, so no two ranges share a crest.
    const int seed = mood.seed + int(nearness * 40);
    const float level = 330 - 270 * nearness, relief = 170 - 80 * nearness;
    const auto crest = [=](float x) {
        // Folding the noise at its middle turns smooth hills into sharp ridges, and squaring
        // narrows them. The weights below add up to 1, so the crest stays between level and level
        // + relief.
        const float peaks = 1 - std::abs(2 * Noise({x / 330, 0}, seed) - 1);
        return level + relief * (0.7f * peaks * peaks + 0.24f * Noise({x / 70, 9}, seed) + 0.06f * Noise({x / 19, 5}));
    };
    const Color mist = *ParseColor(mood.mist), rock = *ParseColor(mood.rock);
    const auto seen = [&](float clarity) { return mist * (1 - clarity) + rock * clarity; };
    // The foot of a range is mistier than its crest. The farthest runs from pure mist to 22
    // percent rock, the nearest from 95 percent to full rock.
    const Paint paint =
        Vertical(level - 70, seen(0.95f * nearness * nearness), level + relief * 0.7f, seen(0.22f + 0.78f * nearness));
    // The fill ends about 102 pixels below its level, yet no gap shows: the next range's crest is
    // at most 67.5 below that level. The box's top clears the highest possible crest.
    painting.Fill(Under({-2, std::max(level - 100, 0.f) - 2, kWidth + 4, relief + 104}, crest), paint);
    // The exact comparison holds because Landscape passes the literal 1.
    for (int i = 0; nearness == 1 && i < 26; ++i) {
        const float x = kWidth * Scatter(i, seed);
        // Pines stand 6 pixels into the slope and share its paint, so they merge with it. They
        // grow taller towards the sides, leaving the middle open.
        painting.Fill(Pine({x, crest(x) - 6}, 40 + 70 * Scatter(i, 1) * std::abs(x / kWidth * 2 - 1)), paint);
    }
}

Painting Landscape(const Mood& mood) {
    Painting painting(kWidth, kHeight);
    painting.Fill(Grown(Box(painting.Area()), 2), Vertical(320, mood.horizon, kHeight, mood.zenith));
    const Color sun = *ParseColor(mood.sun);
    painting.Fill(Circle(mood.sunPlace, 90), Color{sun.r, sun.g, sun.b, 0.4f}, 240)
        .Fill(Circle(mood.sunPlace, 46), sun);
    for (int i = 0; i < 9; ++i) {
        const Vector2 place(kWidth * Scatter(i, mood.seed), 470 + 200 * Scatter(i, mood.seed + 1));
        const Vector2 reach(110 + 120 * Scatter(i, 2), 0);
        // Both ends have the same hue and differ in alpha, so a wisp thins out without changing
        // colour.
        const Paint wisp = Radial(place, reach.x, Color{sun.r, sun.g, sun.b, 0.16f}, Color{sun.r, sun.g, sun.b, 0});
        painting.Fill(Line(place - reach, place + reach, 16), wisp, 18);
    }
    for (const float nearness : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) AddRange(painting, mood, nearness);
    return painting;
}

/// The dawn fades in from black while the view drifts to the right, on a strip as wide as the intro's screens.
Bytes Intro(const Picture& dawn) {
    constexpr VideoFormat kFormat{.width = 640, .height = 274, .frameCount = 60, .framesPerSecond = 24};
    constexpr int kScale = 2, kDrift = 40, kTop = 120;  // In the landscape's pixels; its rows count from the top.
    return EncodeTheora(kFormat, [&](int frame, int x, int y) {
        // Full brightness comes at frame 38 of 60, as 60 / 1.6 = 37.5.
        const float light = std::min(1.f, 1.6f * float(frame) / kFormat.frameCount);
        const int left = kDrift * frame / kFormat.frameCount;
        // The view is narrowed to leave room for the drift: the last column of the last frame
        // reads 39 + 1238 = 1277, still below 1280. The row is flipped because a Picture counts
        // from the bottom.
        const Color32 c = dawn.At(left + x * kScale * (kWidth - kDrift) / kWidth, kHeight - 1 - (kTop + y * kScale));
        return Color32{uint8_t(c.r * light), uint8_t(c.g * light), uint8_t(c.b * light), 255};
    });
}

}  // namespace

void DrawLandscapes(const std::string& source) {
    const Painting dawn = Landscape(kDawn);
    dawn.Save(source + "/app/Loading/loading_1.png");
    WriteFile(source + "/app/intro.ogv", Intro(dawn.ToPicture()));
    Landscape(kDusk).Save(source + "/app/Loading/loading_2.png");
    Landscape(kMoonlight).Save(source + "/bundles/ui/common.bundle/pictures/valley.png");
}

}  // namespace tamrel::art
