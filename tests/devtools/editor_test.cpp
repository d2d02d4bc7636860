/*
 * Drives the editor as a user would, with replayed pointer and key events, and checks the result
 * in object state, screen pixels and written files. The first fixture works on a small map, the
 * captures and the scene view; the second works on the inspector panel of a rig loaded from a
 * bundle. Events take effect only while frames run, so Play steps the engine after handing them
 * over. Places on the screen are tied to the window sizes set in the constructors.
 */
#include "devtools/editor/editor.h"

#include <filesystem>

#include <imgui.h>

#include "base/compression.h"
#include "base/file.h"
#include "devtools/editor/inspector.h"
#include "devtools/editor/scene_view.h"
#include "devtools/map_view/map_grid_view.h"
#include "devtools/overlays/frame_rate.h"
#include "devtools/overlays/mini_map_camera.h"
#include "devtools/preview/view_controler.h"
#include "devtools/types.h"
#include "engine/host/device.h"
#include "engine/scene/transform.h"
#include "formats/bundle_file.h"
#include "formats/height_table.h"
#include "support/expect.h"
#include "support/pixels.h"
#include "support/test_engine.h"

namespace tamrel {
namespace {

class Editing : public TestEngine {
protected:
    Editing() : TestEngine({.width = 800, .height = 400}) {
        RegisterDevToolTypes(types);
        // The settings name their files without a folder and the captures go to a relative
        // MiniMap, so both must resolve inside the temporary folder.
        std::filesystem::current_path(folder.Path());
    }

    ~Editing() override { std::filesystem::current_path(before); }

    /// Four columns and three rows: cell 1 is blocked, 4 safe and 5 raised.
    MapGridView& OpenMap() {
        // The length is spelled out because the data begins with a zero byte, at which a plain C
        // string would end.
        folder.Write("map", Compress(ByteView("\0\2\0\0\10\0\0\0\0\0\0\0", 12)));
        folder.Write("heights", Compress(WriteHeightTable({{5, 1500}})));
        // At 48 pixels to a column, 192 pixels make four columns, and twelve cells then make three
        // rows. Heights are stored in thousandths, so 1500 shows as 1.5.
        Service<Editor>().Open("MapGrid", {.settings = {"walkabilityFile=map", "heightFile=heights", "widthPixels=192"},
                                           .actions = {"Open"}});
        // Keeps the map clear of the panel.
        Service<SceneView>().Show({-2.5, -1.5, 7, 3});
        Step(2);
        return *SceneObject::Find("Map")->GetComponent<MapGridView>();
    }

    // Turns a cell into a pixel. The map is centred on the origin, so column 1.5 and row 1 lie at
    // (0, 0), and cell (0, 0) at (-1.44, 0.64). Rows count downwards while the view's second axis
    // points up. Fractions reach places inside a cell, whose edges are half a step from its
    // centre.
    static glm::ivec2 PixelOf(float column, float row) {
        const SceneView& view = Service<SceneView>();
        return (Vector2((column - 1.5f) * 0.96f, (1 - row) * 0.64f) - view.Area().Min()) / view.UnitsPerPixel();
    }

    static Color32 ColorAt(float column, float row) {
        return ScreenPixel(PixelOf(column, row).x, PixelOf(column, row).y);
    }

    // The leading 1 is the frame at which the event is due.
    void Point(std::string_view verb, float column, float row) {
        Play(fmt::format("1 {} {} {}", verb, PixelOf(column, row).x, PixelOf(column, row).y));
    }

    // Four frames give events due in the first ones time to arrive and to show on the screen.
    void Play(std::string_view events) {
        Service<Device>().Play(Replay(events));
        Step(4);
    }

    // Read before the constructor's body changes the folder, so the destructor can go back to it.
    const std::filesystem::path before = std::filesystem::current_path();
};

TEST_F(Editing, TellsCellsApartAndSelectsWithThePointer) {
    const MapGridView& view = OpenMap();
    // An index is row times 4 plus column, so the four samples are cells 0, 1, 4 and 5: open,
    // blocked, safe and raised.
    EXPECT_THAT(ColorAt(0, 0), IsColor({102, 102, 102}));
    EXPECT_THAT(ColorAt(1, 0), IsColor({178, 51, 51}));
    EXPECT_THAT(ColorAt(0, 1), IsColor({51, 153, 76}));
    EXPECT_THAT(ColorAt(1, 1), IsColor({102, 102, 230}));

    // The drag runs up and to the left, so the corners may come in either order. It covers 2 x 2
    // cells, and the status describes the one under the pointer, 1 * 4 + 1 = 5.
    Point("down", 2, 2);
    Point("move", 1, 1);
    Point("up", 1, 1);
    EXPECT_EQ(view.Status(), "4 x 3 cells, 4 selected; cell 5 (1, 1): open, height 1.5");
    EXPECT_GT(CountPixels(ScreenPixels(), IsColor({0, 255, 255})), 100);

    Play("1 keydown Shift");
    // The points lie just outside the centres of the first column and row. Their triangle holds
    // the centres of (0, 0), (1, 0) and (0, 1) alone. Cell (2, 1), selected by the drag before, is
    // back to its plain colour.
    for (const auto& [column, row] : {std::pair(-0.4f, -0.4f), {2, -0.4f}, {-0.4f, 2}}) Point("click", column, row);
    EXPECT_EQ(view.Selection().size(), 3);
    EXPECT_THAT(ColorAt(2, 1), IsColor({102, 102, 102}));
}

TEST_F(Editing, PlacesAndLiftsMonstersWithItsBrush) {
    MapGridView& view = OpenMap();
    for (const char* setting : {"brushType=1", "monsterId=7", "monsterModelId=wolf"})
        ApplySetting(view.Owner(), setting);
    // With the brush on, a click places a monster and selects nothing. The marker is named after
    // its cell, here 5, and the next click lands on 2 * 4 + 3 = 11.
    Point("click", 1, 1);
    Point("click", 3, 2);
    EXPECT_EQ(view.Status(), "4 x 3 cells, 0 selected; cell 11 (3, 2): open, height 0; monster 7 (wolf)");
    const auto* marker = SceneObject::Find("Map/Monster 5")->GetComponent<MapShowMonsterGrid>();
    EXPECT_EQ(std::tuple(marker->gridIndex, marker->id, marker->x, marker->y), std::tuple(5, 7, 1, 1));
    EXPECT_GT(CountPixels(ScreenPixels(), IsColor({255, 0, 255})), 50);

    // A second click on an occupied cell takes its monster away.
    Point("click", 1, 1);
    EXPECT_FALSE(SceneObject::Find("Map/Monster 5"));
    // Opening the map again drops the markers that are left.
    view.Open();
    EXPECT_FALSE(SceneObject::Find("Map/Monster 11"));
}

TEST_F(Editing, PansAndZoomsAboutThePointer) {
    OpenMap();
    const SceneView& view = Service<SceneView>();
    Play("1 move 100 200");
    // Copied before the view changes, since both the zoom and the drag must keep this point under
    // the pointer.
    const Vector3 held = *view.Pointer();
    const float scale = view.UnitsPerPixel();
    // One notch of the wheel divides the units per pixel by 1.25; the right button then drags the
    // map by (60, 50) pixels.
    Play("1 wheel 0 1\n2 down 100 200 right\n3 move 160 250");
    EXPECT_FLOAT_EQ(view.UnitsPerPixel(), scale / 1.25f);
    EXPECT_LT(glm::distance(*view.Pointer(), held), 1e-4);
}

TEST_F(Editing, KeepsTheMapWhenAnotherCannotBeOpened) {
    MapGridView& view = OpenMap();
    // Five bytes do not fill rows of four cells. The plain file would be long enough but is not
    // compressed.
    folder.Write("short", Compress("12345"));
    folder.Write("plain", "12345678");
    for (const char* file : {"missing", "short", "plain"}) {
        view.walkabilityFile = file;
        EXPECT_FAILS(view.Open(), file);
    }
    EXPECT_FAILS(ApplySetting(view.Owner(), "widthPixels=wide"), "must be a whole number");
    EXPECT_FAILS(RunContextAction(view.Owner(), "Close"), "has no action");
    Step();
    // The blocked cell is still red, so a failed Open leaves the earlier map in place.
    EXPECT_THAT(ColorAt(1, 0), IsColor({178, 51, 51}));
}

TEST_F(Editing, CapturesThreePicturesFromAbove) {
    Service<Editor>().Open("MapCapture", {.settings = {"id=12"}, .actions = {"aaa"}});
    const Picture big = DecodePicture(ReadFile("MiniMap/12/12_Big.png"), kMaxPictureSide);
    const Picture small = DecodePicture(ReadFile("MiniMap/12/12.png"), kMaxPictureSide);
    const auto isOpaque = testing::Field(&Color32::a, 255);
    EXPECT_EQ(glm::ivec4(big.width, big.height, small.width, small.height), glm::ivec4(2048, 2048, 620, 572));
    // The ground is 40 x 20 units, at 50 pixels to a unit, and a red tower stands at (-8, 5).
    EXPECT_EQ(BoundsOfPixels(big, isOpaque), PixelRect(24, 524, 2000, 1000));
    // Measured from the middle, the tower is at 1024 - 8 * 50 = 624 and 1024 + 5 * 50 = 1274.
    EXPECT_GT(big.At(624, 1274).r, 2 * big.At(624, 1274).g);
    // The square is scaled by 572 / 2048 to fit the height, so 2000 pixels become about 558, and
    // transparent strips remain at both sides.
    EXPECT_EQ(BoundsOfPixels(small, isOpaque), PixelRect(32, 146, 558, 280));
    EXPECT_EQ(small.At(24, 286).a, 0);
    EXPECT_TRUE(ReadFile("MiniMap/12/12_Big.tga") == EncodeTga(big));
    // The camera must let go of its picture afterwards.
    EXPECT_FALSE(SceneObject::Find("MiniMapCamera")->GetComponent<Camera>()->target);
}

TEST_F(Editing, SaysWhyACaptureFailed) {
    // A plain file of that name keeps the folder from being made. The oversized width fails before
    // this matters; the small picture gets as far as writing and names the path.
    folder.Write("MiniMap", "a file in the folder's place");
    EXPECT_FAILS(Service<Editor>().Open("MapCapture", {.settings = {"width1=99999"}, .actions = {"aaa"}}), "99999");
    EXPECT_FAILS(Service<Editor>().Open("MapCapture", {.settings = {"width1=64", "height1=64"}, .actions = {"aaa"}}),
                 "MiniMap/1");
}

TEST_F(Editing, HasTheGlyphsOfChineseNames) {
    // Creates the editor, and with it the fonts read below.
    Service<Editor>();
    const ImFont& font = *ImGui::GetIO().Fonts->Fonts[0];
    // The lookup without fallback returns null for a missing glyph, where the ordinary one would
    // hand back a substitute.
    for (const ImWchar character : {u'A', u'地', u'图', u'。'}) EXPECT_TRUE(font.FindGlyphNoFallback(character));
}

TEST_F(Editing, DoesNotPlayTheScene) {
    Service<Editor>().Open("Preview", {});
    // The key that makes the player walk in a running preview must leave it at the origin here.
    Play("1 keydown W");
    EXPECT_EQ(SceneObject::Find("Player/1001")->GetTransform().Position(), Vector3());
    EXPECT_EQ(Camera::Main(), nullptr);
}

/// A panel at its full height, with a list and a reference to edit.
class Inspecting : public TestEngine {
protected:
    Inspecting() : TestEngine({.width = 1280, .height = 720}) {
        RegisterDevToolTypes(types);
        // The FPS component starts without a text, and two objects carry one, so a choice between
        // them can be tested.
        constexpr std::string_view kRig = R"({"objects": [
            {"name": "Rig", "components": {"SceneList": {"scenes": ["Isle"]}, "FPS": {}}},
            {"name": "Label", "components": {"Text": {}}},
            {"name": "Sign", "components": {"Text": {}}}]})";
        const std::string bundle = folder.Write("rig", BundleFile{"rig", {{"scenes/Rig", "scene.json", kRig}}}.Write());
        Service<Editor>().Open("Rig", {.bundles = {bundle}});
        Step(2);
    }

    /// At a place of the panel, counted from the top left.
    void Click(int x, int y) { Play(fmt::format("1 click {} {}", x, 720 - y)); }

    void Play(std::string_view events) {
        Service<Device>().Play(Replay(events));
        Step(3);
    }

    static Text* TextOf(std::string_view path) { return SceneObject::Find(path)->GetComponent<Text>(); }
};

TEST_F(Inspecting, PointsAReferenceAtAnObjectThatHasWhatItNeeds) {
    SceneObject& rig = *SceneObject::Find("Rig");
    // The first click opens the choice and the second picks "Sign". Both places depend on the
    // panel's layout, so a change to its rows moves them.
    Click(1045, 432);
    Click(990, 496);
    EXPECT_EQ(rig.GetComponent<FPS>()->text, TextOf("Sign"));

    // A name sets the reference and an empty value clears it.
    const std::pair<const char*, Text*> cases[] = {{"text=Label", TextOf("Label")}, {"text=", nullptr}};
    for (const auto& [assignment, text] : cases) {
        ApplySetting(rig, assignment);
        EXPECT_EQ(rig.GetComponent<FPS>()->text, text) << assignment;
    }
    EXPECT_FAILS(ApplySetting(rig, "text=Nowhere"), "names no object");
    // Rig exists but has no Text, which is a different error from a name that finds nothing.
    EXPECT_FAILS(ApplySetting(rig, "text=Rig"), "without a Text");
}

TEST_F(Inspecting, AddsRemovesAndEditsTheItemsOfAList) {
    Click(1018, 335);
    Click(996, 379);
    Click(1090, 379);
    // The typed text goes to the field clicked last. The list began with "Isle", so ending with
    // "Dune" alone takes an addition, an edit and a removal.
    Play("1 text Dune");
    Click(995, 355);
    EXPECT_THAT(SceneObject::Find("Rig")->GetComponent<SceneList>()->scenes, ElementsAre("Dune"));
}

}  // namespace

}  // namespace tamrel
