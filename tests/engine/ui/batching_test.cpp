/*
 * Checks that the canvas system saves draws, uploads and mesh builds without changing the picture.
 * The tests build panels and labels, call `Step` to run frames, and then read the counters of the
 * last frame or the pixels of the screen. The counters show the effect of the frame just run, so
 * the order of change, step and reading matters. The random test compares the screen with a plain
 * painter of its own, and the last test moves graphics between canvases.
 */
#include <random>

#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/masks.h"
#include "engine/ui/graphics/text.h"
#include "support/test_ui.h"

namespace tamrel {
namespace {

class Batching : public TestUI {
protected:
    const FrameStats& LastFrame() { return Service<Graphics>().LastFrame(); }
    int64_t MeshesBuilt() { return Service<CanvasSystem>().MeshesBuilt(); }
};

TEST_F(Batching, IconsWithLabelsShareAFewDrawsAndRestWhenNothingChanges) {
    for (int i = 0; i < 200; ++i) {
        // Icons of 19 by 29 on a grid of 20 by 30 never overlap, so all of them can be drawn
        // before all the labels and the 400 graphics need just a few draws.
        SceneObject& icon =
            AddPanel(std::to_string(i), {float(i % 20 * 20), float(i / 20 * 30), 19, 29}, colors::kBlue);
        Text& label = AddRect("label", {0, 0, 19, 20}, &icon).AddComponent<Text>();
        label.SetStyle({.fontSize = 9});
        label.SetText(std::to_string(i));
    }
    Step(2);
    EXPECT_LT(LastFrame().drawCalls, 10);
    const int64_t built = MeshesBuilt();
    Step();
    // A frame without changes must send nothing to the graphics device.
    EXPECT_EQ(LastFrame().uploadedBytes, 0u);
    EXPECT_EQ(MeshesBuilt(), built);

    Find<Text>("7/label").SetText("8");
    Find<RectTransform>("9").SetAnchoredPosition({10, 10});
    Step();
    // Only the new text costs a mesh. Moving an icon along with its label reuses the meshes they
    // have.
    EXPECT_EQ(MeshesBuilt(), built + 1);
}

TEST_F(Batching, HiddenGraphicsCostTheirDrawOnceMostOfItIsHidden) {
    std::vector<SceneObject*> labels;
    for (int i = 0; i < 100; ++i) {
        SceneObject& icon =
            AddPanel(std::to_string(i), {float(i % 10 * 30), float(i / 10 * 30), 29, 29}, colors::kBlue);
        labels.push_back(&AddRect("label", {0, 0, 29, 20}, &icon));
        labels.back()->AddComponent<Text>().SetText(std::to_string(i));
    }
    Step(2);
    // One draw holds the icons and one the labels.
    ASSERT_EQ(LastFrame().drawCalls, 2);
    for (SceneObject* label : labels) {
        label->SetActive(false);
        // A frame after each label lets the batcher meet every stage from one hidden label to all
        // hidden.
        Step();
    }
    EXPECT_EQ(LastFrame().drawCalls, 1);
    EXPECT_EQ(ScreenPixel(15, 25), colors::kBlue);
    for (SceneObject* label : labels) label->SetActive(true);
    Step();
    // Labels shown again must be back within a single frame.
    EXPECT_EQ(LastFrame().drawCalls, 2);
}

/// Whatever the batcher reorders, keeps and patches, the picture is that of painting each panel in turn.
TEST_F(Batching, RandomChangesNeverChangeWhatIsOnTop) {
    constexpr Color32 kColors[] = {colors::kRed, colors::kGreen, colors::kBlue};
    std::vector<Texture*> textures;
    for (Color32 color : kColors) textures.emplace_back(&Create<Texture>(1, 1))->SetPixel(0, 0, color);
    // The fixed seed lets a failing round be repeated.
    std::mt19937 random(7);
    const auto below = [&](size_t limit) { return int(random() % limit); };

    // The three parents cover no clipping, clipping by a rectangle and clipping by stencil. They
    // overlap, so the order between them counts as well.
    std::vector<SceneObject*> parents{&AddRect("free", {0, 0, 400, 300}), &AddRect("clipped", {0, 0, 200, 150}),
                                      &AddPanel("stencilled", {100, 100, 200, 150})};
    parents[1]->AddComponent<RectMask>();
    // The mask's own graphic stays invisible, so `paint` needs no colour for it.
    parents[2]->AddComponent<StencilMask>().SetShowsGraphic(false);
    std::vector<RawImage*> panels;
    const auto add = [&] {
        // Width and height may be 0, so empty panels take part too.
        const Rect area{float(below(300)), float(below(200)), float(below(40)), float(below(40))};
        panels.emplace_back(AddPanel("", area, {}, parents[below(3)]).GetComponent<RawImage>())
            ->SetTexture(textures[below(3)]);
    };
    // Paints parents and their children in tree order, so later ones cover earlier ones. Parents
    // are taken as active, which holds because every round turns them on again before this runs.
    const auto paint = [&] {
        std::vector<Color32> pixels(400 * 300, colors::kBlack);
        for (const SceneObject* parent : parents)
            for (const SceneObject* child : parent->Children()) {
                const Rect area = ScreenRect(*child), clip = ScreenRect(*parent);
                // Clipping to the parent also keeps the indices in range, as each parent lies
                // within the 400 by 300 screen. A panel wholly outside gives a maximum below the
                // minimum, and its loops do not run.
                const glm::ivec2 min = glm::max(area.Min(), clip.Min()), max = glm::min(area.Max(), clip.Max());
                const Color32 color = child->GetComponent<RawImage>()->GetTexture()->GetPixel(0, 0);
                for (int y = min.y; y < max.y && child->ActiveSelf(); ++y)
                    for (int x = min.x; x < max.x; ++x) pixels[y * 400 + x] = color;
            }
        return pixels;
    };

    for (int i = 0; i < 600; ++i) add();
    // The eight kinds of change take turns, which gives each 15 of the 120 rounds.
    for (int round = 0; round < 120; ++round) {
        RawImage& panel = *panels[below(panels.size())];
        RectTransform& rect = panel.GetRectTransform();
        switch (round % 8) {
            case 0: rect.SetOffsetMax(rect.OffsetMin() + Vector2(below(90), below(90))); break;
            // Moves by -30 to 30 in each direction, so a panel can leave its parent and come back.
            case 1: rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2(below(61) - 30, below(61) - 30)); break;
            case 2: panel.SetTexture(textures[below(3)]); break;
            case 3: panel.Owner().SetActive(!panel.Owner().ActiveSelf()); break;
            case 4: rect.SetSiblingIndex(below(200)); break;
            case 5: rect.SetParent(&parents[below(3)]->GetTransform(), false); break;
            case 6: {
                // What hidden graphics remember of their places must not outlive a change where nothing is shown.
                SceneObject& parent = *panel.Owner().Parent();
                parent.SetActive(false);
                // Without this frame the batcher would never see the parent hidden.
                Step();
                rect.SetSiblingIndex(below(200));
                parent.SetActive(true);
                break;
            }
            default:
                Destroy(&panel.Owner());
                // Only the address is used after the destruction. The pointer must go before a
                // later round can pick it.
                std::erase(panels, &panel);
                add();
        }
        Step();
        const Picture screen = ScreenPixels();
        const std::vector<Color32> expected = paint();
        int wrong = 0;
        for (int i = 0; i < 400 * 300; ++i) wrong += screen.At(i % 400, i / 400) != expected[i];
        // Stops at the first wrong round, since later ones build on its state.
        ASSERT_EQ(wrong, 0) << "in round " << round;
    }
}

TEST_F(Batching, NestedCanvasesHideSortAndHandTheirGraphicsOver) {
    SceneObject& popup = AddRect("popup", {0, 0, 50, 50});
    SceneObject& face = AddPanel("face", {0, 0, 50, 50}, colors::kRed, &popup);
    // Added after the popup, so it covers the face at (10, 10) but not at (40, 40). `shown` looks
    // at these two points.
    AddPanel("cover", {0, 0, 20, 20}, colors::kBlue);
    const auto shown = [&] {
        Step();
        return std::vector{ScreenPixel(10, 10), ScreenPixel(40, 40)};
    };
    using namespace colors;
    Canvas& nested = popup.AddComponent<Canvas>();
    nested.sorting.order = 5;
    // The order of 5 has no effect until the canvas overrides the sorting.
    EXPECT_THAT(shown(), ElementsAre(kBlue, kRed));
    nested.SetOverridesSorting(true);
    EXPECT_THAT(shown(), ElementsAre(kRed, kRed));
    nested.SetEnabled(false);
    // Changed while its canvas is off, the colour must still be there once the canvas is back.
    face.GetComponent<Graphic>()->SetColor(ToColor(kGreen));
    EXPECT_THAT(shown(), ElementsAre(kBlue, kBlack));
    nested.SetEnabled(true);
    EXPECT_THAT(shown(), ElementsAre(kGreen, kGreen));
    Destroy(&nested);
    // Only the component is gone, so the face passes to the canvas above and lies below the cover
    // again.
    EXPECT_THAT(shown(), ElementsAre(kBlue, kGreen));
}

}  // namespace
}  // namespace tamrel
