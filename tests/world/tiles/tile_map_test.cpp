/*
 * Writes map files and picture packs, loads them through BigWorld from Lua, and checks the
 * walkability grid and the tiles that end up on the screen. Loading takes two calls: GetMapGrid
 * reads the walkability of a map, and GetSceneInfo its tile records, whose pictures then stream in
 * around GameRoot::maiPlayer. Records are stored column by column, and their pictures are drawn
 * one row below their cell. The last tests read the file formats directly, without a world.
 */
#include <fmt/format.h>

#include "../test_world.h"
#include "base/compression.h"
#include "base/limits.h"
#include "base/scope_exit.h"
#include "formats/byte_writer.h"
#include "pack/maps.h"
#include "resources/models/model_system.h"
#include "support/hostile_files.h"
#include "support/resident_memory.h"
#include "support/sprite_files.h"
#include "world/tiles/fu_gu_map.h"

namespace tamrel {
namespace {

constexpr Color32 kYellow{255, 255, 0}, kGrey{90, 90, 90};

class TileMaps : public TestWorld {
protected:
    TileMaps() {
        const std::string root = Config::PlatformFolder();
        // A ground picture is 96 x 64 pixels, two cells of 48 x 32 each way, while a small tile
        // fills one cell.
        WriteLocalPack(root, "Tiles0", {{0, {Solid(96, 64, kGrey)}}});
        // Area 1 is looked up in the pack numbered 2, which is why the legend's tileArea of 1
        // finds this picture.
        WriteLocalPack(root, "SmTiles2", {{4, {Solid(48, 32, kBlue)}}});
        WriteLocalPack(root, "Objects0",
                       {{0, {Solid(40, 70, kGreen)}},
                        {1, {Solid(40, 70, kRed)}},
                        {2, {Solid(10, 10, kYellow)}},
                        {3, {Solid(10, 10, kWhite)}}});
        // The camera is also the player, so moving it moves the streaming window along with the
        // view.
        GameRoot::maiPlayer = camera.GetTransform();
    }

    // Rows are given from the top, one character a cell, and each character must be in the legend
    // below.
    static void WriteMap(int id, const std::vector<std::string>& rows) {
        FileSet files;
        PackMap(id,
                fmt::format(R"({{"layers": [["{}"]], "legend": {{
            ".": {{"ground": 0}}, "~": {{"ground": 0, "tile": 4, "tileArea": 1, "blocked": true}},
            "G": {{"ground": 0, "object": 0}}, "R": {{"ground": 0, "object": 1}}, "f": {{"ground": 0, "object": 2, "frames": 2}} }} }})",
                            fmt::join(rows, "\", \"")),
                files);
        WriteFolder(Config::PlatformFolder(), files);
    }

    void Enter(int id, const std::vector<std::string>& rows) {
        WriteMap(id, rows);
        // Both answer nothing, even when the map loads.
        RunLua(fmt::format(R"(
            assert(BigWorld.Instance:GetMapGrid({0}, false, {1}, 0) == nil)
            assert(BigWorld.Instance:GetSceneInfo({0}) == nil))",
                           id, rows[0].size() * 48));
    }

    void StandOn(int x, int y) {
        // The 10 units upwards keep the camera above the map that it looks down on.
        camera.GetTransform().SetPosition(MapGrid::Instance().GetItem(GridPoint{x, y})->Position + Vector3(0, 10, 0));
    }

    // Being a member, it exists before the constructor's body takes its transform.
    Camera& camera = AddMapCamera();
};

TEST_F(TileMaps, AndTheirWalkabilityUnpackToNoMoreThanTheSetting) {
    Limits limits;
    // One byte a cell makes 4 x 2 cells 8 bytes, one more than the limit, while their tile records
    // take 8 x 11 = 88.
    limits.unpackedBytes = 7;
    Limits::Set(limits);
    // The limits are global, so they go back to their defaults even when a check leaves the test
    // early.
    const ScopeExit restore([] { Limits::Set({}); });
    WriteMap(1, {"....", "...."});
    // The grid's failure reaches the Lua caller, whereas that of the tile records is only logged,
    // some steps later.
    EXPECT_FAILS(RunLua("BigWorld.Instance:GetMapGrid(1, false, 192, 0)"), "unpacks to more than its limit of 7 bytes");
    RunLua("BigWorld.Instance:GetSceneInfo(1)");
    EXPECT_TRUE(StepUntil([] { return ClaimLogged("4 x 2 tiles take 88 bytes, more than the limit of 7") == 1; }));
}

TEST_F(TileMaps, DrawEachLayerOnItsCellAndLowerObjectsInFront) {
    Enter(1, {"....", "~..G", "...R", ".f.."});
    for (const Color32 color : {kGrey, kBlue, kGreen, kRed}) AwaitColor(color);
    KeepPicture(ScreenPixels(), "tile_layers");

    EXPECT_EQ(WhereIs(kGrey), (PixelRect{0, 0, 192, 96}));
    EXPECT_EQ(WhereIs(kBlue), (PixelRect{0, 64, 48, 32}));
    EXPECT_EQ(WhereIs(kRed), (PixelRect{144, 32, 40, 70}));
    // Green stands at 64 and would reach 134, but the screen ends at 128 and red covers it up to
    // 32 + 70 = 102. That leaves 128 - 102 = 26 rows.
    EXPECT_EQ(WhereIs(kGreen), (PixelRect{144, 102, 40, 26}));
    EXPECT_FALSE(MapGrid::Instance().IsWalkable({0, 1}));
}

TEST_F(TileMaps, AnimateObjects) {
    Enter(1, {"....", "....", "....", ".f.."});
    std::string seen;
    // Two whole rounds in a row are awaited, because either picture may arrive late. The last
    // letter is b, so white is on the screen for the check below.
    WaitUntil([&] {
        Step(1, FuGuTextureEngine::kFrameSeconds);
        seen += !WhereIs(kYellow).Empty() ? 'a' : !WhereIs(kWhite).Empty() ? 'b' : '-';
        return seen.ends_with("abab");
    });
    EXPECT_EQ(WhereIs(kWhite), (PixelRect{48, 0, 10, 10}));
}

TEST_F(TileMaps, StreamAroundThePlayerWithoutGrowing) {
    std::vector<std::string> rows(5, std::string(300, '.'));
    rows[2][1] = 'R';
    // Objects repeat every 4 columns, so windows around columns 100 and 280, which are 180 apart,
    // hold the same number.
    for (size_t x = 40; x < 300; x += 4) rows[2][x] = 'G';
    Enter(1, rows);
    StandOn(1, 2);
    AwaitColor(kRed);
    // The reference does not keep the texture alive; it turns false once the streaming has let the
    // texture go.
    const Ref<Texture> red = ModelSystem::Instance().packs->GetTextureItemObject(0)->GetTexdure(1)->texture2D;

    const auto walkTo = [&](int from, int to) {
        for (int x = from; x <= to; ++x) StandOn(x, 2), Step(1, 0.1);
        AwaitColor(kGreen);
        return ObjectTable::All().size();
    };
    // The count at column 100 is the measure: 180 columns further on, the number of live objects
    // must be the same.
    const size_t objects = walkTo(2, 100);
    EXPECT_FALSE(red);
    EXPECT_EQ(walkTo(101, 280), objects);

    // Going back shows that a released picture is loaded again when its cell returns to the
    // window.
    StandOn(1, 2);
    AwaitColor(kRed);
}

TEST_F(TileMaps, KeepTheOldGroundButNotItsObjectsWhenTheNextMapIsBad) {
    Enter(1, {"....", "....", "...R", "...."});
    AwaitColor(kRed);
    AwaitColor(kGrey);
    // The header announces 4 x 4 tiles, which need 176 bytes, but the data unpacks to 5.
    WriteFile(Config::PlatformFolder() + "/Byte/mapInfo/2.bytes", Bytes("\4\0\4\0", 4) + Compress("short"));
    RunLua("BigWorld.Instance:GetSceneInfo(2)");
    StepUntil([] { return ClaimLogged("mapInfo/2.bytes: 5 bytes are too few for 4 x 4 tiles") > 0; });
    Step();
    EXPECT_TRUE(WhereIs(kRed).Empty() && !WhereIs(kGrey).Empty());

    // A missing walkability file fails before the grid is touched, so map 1 stays current.
    EXPECT_FAILS(RunLua("BigWorld.Instance:GetMapGrid(9, false, 480, 0)"), "Byte/map/9.bytes is missing");
    EXPECT_EQ(MapGrid::Instance().map_Id(), 1);
}

TEST_F(TileMaps, UnpackAWalkabilityFileToNoMoreThanTheCellsOfItsMap) {
    const auto load = [this](const Bytes& file, int heightPixel) {
        WriteFile(Config::PlatformFolder() + "/Byte/map/3.bytes", file);
        // The odd 47 pixels do not make a column: 527 / 48 gives 10.
        RunLua(fmt::format("BigWorld.Instance:GetMapGrid(3, false, 10 * 48 + 47, {})", heightPixel));
    };
    // Heights round up, so 97 pixels are 4 rows and allow 40 cells. Fewer cells than that are
    // accepted, and a height of 0 leaves the number of rows open.
    for (const auto& [cells, heightPixel] : {std::pair{40, 4 * 32}, {40, 3 * 32 + 1}, {35, 4 * 32}, {20, 0}}) {
        load(PackedZeros(cells), heightPixel);
        EXPECT_EQ(MapGrid::Instance().Length(), cells) << heightPixel;
    }
    EXPECT_FAILS(load(PackedZeros(41), 4 * 32),
                 "Byte/map/3.bytes: the compressed data unpacks to more than its limit of 40 bytes");
    // With the height open, 10 columns of at most 65535 rows give the limit of 655350. The
    // gigabyte of zeros must be refused while unpacking, without first taking the memory for it.
    const Bytes bomb = PackedZeros(size_t{1} << 30);
    const size_t peak = PeakGrowthDuring([&] { EXPECT_FAILS(load(bomb, 0), "limit of 655350 bytes"); });
    if (ResidentMemoryTells()) {
        EXPECT_LT(peak, 4 << 20);
    }
    // The failed loads leave the grid of the last good one in place.
    EXPECT_EQ(MapGrid::Instance().Length(), 20);
}

/// Writes a map of 4 x 4 cells with one object, in column 1 and row 1.
void WriteObjectMap(int id, int picture, int frames, int frameStep, bool additive) {
    std::vector<TileRecord> records(16);
    // The index is column * height + row, here 1 * 4 + 1 = 5.
    TileRecord& tile = records[1 * 4 + 1];
    tile.object.picture = picture;
    tile.frames = frames;
    tile.frameStep = frameStep;
    tile.additive = additive;
    WriteFile(fmt::format("{}/Byte/mapInfo/{}.bytes", Config::PlatformFolder(), id), TileMap::Write({4, 4}, records));
}

TEST_F(TileMaps, SortSmallStillObjectsAndPlainAnimationsUnderCharactersAndTheRestByTheirRow) {
    // The sizes lie around the border: 95 x 63 still counts as small, while a width of 96 or a
    // height of 64 does not. Pictures 3 and 4 are alike, so either frame of an animation gives the
    // same answer.
    WriteLocalPack(Config::PlatformFolder(), "Objects0",
                   {{0, {Solid(95, 63, kGreen)}},
                    {1, {Solid(96, 40, kGreen)}},
                    {2, {Solid(40, 64, kGreen)}},
                    {3, {Solid(10, 10, kGreen)}},
                    {4, {Solid(10, 10, kGreen)}}});
    // A character's part at sorting order 2, over the screen from 91 pixels below its top.
    WriteFrameModel(Config::PlatformFolder(), "role/cover", {{"all", {{Solid(200, 40, kBlue), {-75, 39.5f}}}}});
    RunLua("cover = SceneObject.New('cover'):AddComponent(SpriteAnimController)  cover:SetMesh('role/cover')");
    RunLua("cover:SetSortingOrder(2)");
    ASSERT_TRUE(StepUntil([&] { return RunLua("cover:SetAnimByName('all', 0)"), !WhereIs(kBlue).Empty(); }));

    struct Case {
        int picture, frames;
        bool additive;
        Color32 seen;
    };
    // Blue means that the cover hides the object, and green that the object is in front. An
    // additive object adds its green to the blue beneath, which gives (0, 255, 255).
    const Case cases[] = {
        {0, 0, false, kBlue}, {1, 0, false, kGreen},       {2, 0, false, kGreen},
        {3, 2, false, kBlue}, {3, 2, true, {0, 255, 255}},
    };
    // Each object stands on the bottom left corner of its cell's row, drawn one row down: (48, 96) from the top. Its
    // top shows above the cover once its picture has arrived.
    for (int id = 1; const Case& c : cases) {
        // Each case takes a new id, because loading the current map again would change nothing.
        WriteObjectMap(id, c.picture, c.frames, 0, c.additive);
        RunLua(fmt::format("BigWorld.Instance:GetSceneInfo({})", id++));
        // 88 pixels down is above the cover, which starts at 91, so this waits for the object
        // itself. The check at 94 is where the two overlap.
        ASSERT_TRUE(StepUntil([&] { return Step(1, 0.1), ScreenPixel(48 + 5, 128 - 1 - 88) == kGreen; }));
        EXPECT_THAT(ScreenPixel(48 + 5, 128 - 1 - 94), IsColor(c.seen)) << c.picture << " " << c.frames;
    }
}

TEST_F(TileMaps, GiveEveryCellThatHasAnythingAHolderWithItsEngineAsItsOnlyChild) {
    std::vector<TileRecord> records(16);
    // Columns come first in the records, so the row is the part that counts up by one.
    const auto at = [&](int column, int row) -> TileRecord& { return records[column * 4 + row]; };
    at(0, 0).ground.picture = 0;
    at(1, 1).object.picture = 0;
    at(2, 3).smallTile.picture = 4;
    // Ground and object on one cell must share a single holder and engine.
    at(3, 2).ground.picture = 0, at(3, 2).object.picture = 1;
    WriteFile(Config::PlatformFolder() + "/Byte/mapInfo/1.bytes", TileMap::Write({4, 4}, records));
    RunLua("BigWorld.Instance:GetSceneInfo(1)");
    AwaitColor(kRed);
    // Each holder by where it stands, in cells, with how many children it has and where the first one stands: the
    // engine stands on the cell's bottom corner only when it shows an object.
    EXPECT_EQ(RunLua<std::string>(R"lua(
        local root, holders = SceneObject.Find('FuGuMapRoot').transform, {}
        for i = 0, root.childCount - 1 do
            local holder = root:GetChild(i)
            local at, engine = holder.localPosition, holder:GetChild(0).localPosition
            holders[#holders + 1] = ("%d,%d:%d(%g,%g,%g)"):format(at.x / 48, -at.z / 32, holder.childCount, engine.x,
                                                                engine.y, engine.z)
        end
        table.sort(holders)
        return table.concat(holders, " "))lua"),
              "0,0:1(0,0,0) 1,1:1(0,0,-32) 2,3:1(0,0,0) 3,2:1(0,0,-32)");
    // Row 2 ends 96 pixels from the top and is drawn one row lower, at 128, so the object's foot
    // is on the bottom of the screen.
    EXPECT_EQ(WhereIs(kRed), (PixelRect{144, 0, 40, 70}));
    EXPECT_EQ(WhereIs(kGreen), (PixelRect{48, 32, 40, 70}));
}

TEST_F(TileMaps, StepThroughAnimationFramesAndStartAgainPastTheLast) {
    const Color32 frames[] = {kRed, kGreen, kBlue, kWhite};
    std::map<int, TestFrame> entries;
    for (int i = 0; i < 4; ++i) entries[i] = {Solid(10, 10, frames[i])};
    WriteLocalPack(Config::PlatformFolder(), "Objects0", entries);
    // Past the last frame the animation starts at 0 instead of wrapping round: step 3 goes 0, 3,
    // then 6 becomes 0 and not 2. A step of 0 counts as 1, and 5 passes the end at once.
    for (const auto& [step, expected] : {std::pair{3, "03030"}, {0, "01230"}, {1, "01230"}, {5, "00000"}}) {
        // The id is step + 1, so that no round uses map 0 or the map of another round.
        WriteObjectMap(step + 1, 0, 4, step, false);
        RunLua(fmt::format("BigWorld.Instance:GetSceneInfo({})", step + 1));
        // A frame shows the texture that has arrived by the time its turn comes, and nothing before.
        std::string seen;
        WaitUntil([&] {
            Step(1, FuGuTextureEngine::kFrameSeconds);
            char shown = '-';
            for (int frame = 0; frame < 4; ++frame)
                if (!WhereIs(frames[frame]).Empty()) shown = static_cast<char>('0' + frame);
            seen += shown;
            return seen.ends_with(expected);
        });
        EXPECT_THAT(seen, testing::EndsWith(expected)) << step;
    }
}

TEST_F(TileMaps, LoadNothingAgainForTheCurrentMapAndOnlyPutTheRootBack) {
    // What the load answers, and where the root is then.
    const auto rootAfter = [this](std::string_view loading) {
        return RunLua<std::string>(fmt::format(R"(
            local answer = {}
            local root = SceneObject.Find('FuGuMapRoot').transform
            return ("%s %s %s"):format(tostring(answer), tostring(root.position), tostring(root.localScale)))",
                                               loading));
    };
    // With no map loaded, the root lies one row down: 32 pixels at 0.02 are 0.64.
    EXPECT_EQ(rootAfter("BigWorld.Instance:GetSceneInfo(0)"), "nil Vector3(0, 0, -0.64) Vector3(0.02, 0.02, 0.02)");
    Enter(1, {"....", "....", "....", "...."});
    AwaitColor(kGrey);
    // The file changes under the same id. The red object would show if the map were read again.
    WriteMap(1, {"....", "....", "...R", "...."});
    RunLua("SceneObject.Find('FuGuMapRoot').transform.position = Vector3.New(5, 0, 5)");
    // The root is half the width to the left, 96 x 0.02 = 1.92, and half the height less one row
    // up, 1.28 - 0.64 = 0.64.
    EXPECT_EQ(rootAfter("BigWorld.Instance:GetSceneInfo(1)"), "nil Vector3(-1.92, 0, 0.64) Vector3(0.02, 0.02, 0.02)");
    StepSeconds(1);
    EXPECT_TRUE(WhereIs(kRed).Empty());
    EXPECT_FALSE(WhereIs(kGrey).Empty());
}

TEST_F(TileMaps, CutTheWindowAtTheEdgeOfTheMap) {
    std::vector<TileRecord> records(20 * 2);
    // Row 0 of each column gets a small tile; it is drawn one row down, where the camera looks at
    // row 1.
    for (int column = 0; column < 20; ++column) records[column * 2].smallTile = {4, 1};
    WriteFile(Config::PlatformFolder() + "/Byte/mapInfo/5.bytes", TileMap::Write({20, 2}, records));
    MapGrid::Instance().RestMapGrid(20 * kCellWidth, 5, Bytes(40, '\0'));
    // Player and camera are apart here: the window follows the player at column 0, while the
    // camera shows its far edge.
    GameRoot::maiPlayer = SceneObject::New("player").GetTransform();
    GameRoot::maiPlayer->SetPosition(MapGrid::Instance().GetItem(GridPoint{0, 0})->Position);
    camera.GetTransform().SetPosition(MapGrid::Instance().GetItem(GridPoint{14, 1})->Position + Vector3(0, 10, 0));
    RunLua("BigWorld.Instance:GetSceneInfo(5)");
    ASSERT_TRUE(AwaitColor(kBlue));
    std::string columns;
    for (int column = 13; column <= 15; ++column)
        columns += ScreenPixel(96 + (column - 14) * kCellWidth, 64) == kBlue ? '#' : '.';
    // The window reaches 14 columns to the right of the player. What the map's edge cuts off on
    // the left is not added here.
    EXPECT_EQ(columns, "##.");
}

/// A map of 6 columns and 40 rows, on a screen that shows all of it, with the player on cell (0, 14).
class TileWindows : public TestWorld {
protected:
    static constexpr TileMap::Size kSize{6, 40};

    // The screen is as large as the map, 288 x 1280 pixels, so what is missing from the picture
    // was not drawn.
    TileWindows() : TestWorld(kSize.width * kCellWidth, kSize.height * kCellHeight) {
        const std::string root = Config::PlatformFolder();
        WriteLocalPack(root, "Tiles0", {{0, {Solid(96, 64, kGrey)}}, {1, {Solid(96, 64, kRed)}}});
        WriteLocalPack(root, "SmTiles2", {{4, {Solid(48, 32, kBlue)}}});
        AddMapCamera();
        MapGrid::Instance().RestMapGrid(kSize.width * kCellWidth, 1, Bytes(kSize.width * kSize.height, '\0'));
        GameRoot::maiPlayer = SceneObject::New("player").GetTransform();
        GameRoot::maiPlayer->SetPosition(MapGrid::Instance().GetItem(GridPoint{0, 14})->Position);
    }

    /// The ground of column 0 on every even row, of column 2 on odd rows and of column 3 (an odd one) on even rows;
    /// small tiles on every row of column 5.
    static void WriteMap(int id) {
        std::vector<TileRecord> records(kSize.width * kSize.height);
        const auto at = [&](int column, int row) -> TileRecord& { return records[column * kSize.height + row]; };
        for (int row = 0; row < kSize.height; ++row) {
            // Red marks ground on an odd column or an odd row, which must not be drawn; grey is on
            // even ones.
            if (row % 2 == 0) at(0, row).ground.picture = 0, at(3, row).ground.picture = 1;
            if (row % 2 == 1) at(2, row).ground.picture = 1;
            at(5, row).smallTile = {4, 1};
        }
        WriteFile(fmt::format("{}/Byte/mapInfo/{}.bytes", Config::PlatformFolder(), id),
                  TileMap::Write(kSize, records));
    }

    /// For each row from the top, whether the column shows the colour there.
    static std::string RowsOf(int column, Color32 color) {
        std::string rows;
        // The last row is left out, because drawn one row down it would lie below the screen.
        for (int row = 0; row < kSize.height - 1; ++row) {
            // This is the middle of the row in pixels from the top, 48 for row 0, turned round
            // because ScreenPixel counts from the bottom.
            const int fromTheBottom = kSize.height * kCellHeight - 1 - (kCellHeight + row * kCellHeight + 16);
            rows += ScreenPixel(column * kCellWidth + 24, fromTheBottom) == color ? '#' : '.';
        }
        return rows;
    }
};

// The player is on row 14, so ground is drawn from row 2 to row 26, and the tile on 26 also covers
// 27. Small tiles go from row 3 to row 25.
TEST_F(TileWindows, DrawTheGroundOnEvenCellsUpToTwelveRowsAwayAndSmallTilesUpToEleven) {
    WriteMap(1);
    RunLua("BigWorld.Instance:GetSceneInfo(1)");
    ASSERT_TRUE(AwaitColor(kGrey) && AwaitColor(kBlue));
    KeepPicture(ScreenPixels(), "tile_window");
    // A ground tile covers its own row and the next one.
    EXPECT_EQ(RowsOf(0, kGrey), "..##########################...........");
    EXPECT_EQ(RowsOf(5, kBlue), "...#######################.............");
    EXPECT_TRUE(WhereIs(kRed).Empty());
}

TEST(TileMapFiles, UnpackToExactlyTheRecordsThatTheirHeaderAnnounces) {
    const auto file = [](uint16_t width, uint16_t height, size_t bytes) {
        return ByteWriter().Write<uint16_t>(width).Write<uint16_t>(height).Append(PackedZeros(bytes)).Finish();
    };
    // The limit is far above the small files, so their errors come from the size in the header.
    constexpr size_t kMostBytes = size_t{64} << 20;
    // 2 x 3 records of 11 bytes are 66 bytes, and cell (1, 2) is the last. Zero bytes read as an
    // empty record.
    EXPECT_EQ(TileMap(file(2, 3, 66), kMostBytes).At(1, 2), TileRecord());
    EXPECT_FAILS(TileMap(file(2, 3, 67), kMostBytes), "unpacks to more than its limit of 66 bytes");
    EXPECT_FAILS(TileMap(file(2, 3, 65), kMostBytes), "65 bytes are too few for 2 x 3 tiles");
    // The product needs more than 32 bits, and it is refused from the header alone, before the
    // data is unpacked.
    EXPECT_FAILS(TileMap(file(65535, 65535, 66), kMostBytes),
                 "65535 x 65535 tiles take 47243198475 bytes, more than the limit of 67108864");
    EXPECT_FAILS(TileMap(file(2, 3, 66), 65), "2 x 3 tiles take 66 bytes, more than the limit of 65");
}

TEST(TileRecords, AreReadAsTheFormatLaysThemOut) {
    const Bytes records("\x00\x80\xff\x7f\x01\x00\x83\x02\x00\x01\xff", 11);
    // The limit is exactly one record, so reading it takes no spare room.
    const TileRecord tile = TileMap(Bytes("\1\0\1\0", 4) + Compress(records), TileRecord::kSize).At(0, 0);
    EXPECT_EQ(tile, (TileRecord{{std::nullopt, 1}, {32766, 255}, {0, 0}, 3, 2, true, false}));
    // Area 0 stays pack 0, and higher areas are one up: 1 gives 2 and 255 gives 256.
    EXPECT_THAT((std::vector{tile.object.PackNumber(), tile.ground.PackNumber(), tile.smallTile.PackNumber()}),
                ElementsAre(0, 2, 256));
}

TEST(MapSources, NameTheirMistakes) {
    FileSet files;
    // Layers and rows are counted from 1 in the messages, and the first row sets the width that
    // the others must have.
    EXPECT_FAILS(PackMap(1, R"({"layers": [["..", "."]], "legend": {".": {}}})", files),
                 "layer 1: row 2: has 1 cells, not 2");
    EXPECT_FAILS(PackMap(1, R"({"layers": [["x"]], "legend": {}})", files), "the legend has no \"x\"");
    EXPECT_FAILS(PackMap(1, R"({"layers": [["x"]], "legend": {"x": {"frames": 128}}})", files),
                 "frames: must be a whole number from 0 to 127");
}

}  // namespace
}  // namespace tamrel
