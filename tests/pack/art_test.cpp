/*
 * Writes small generated pictures and settings into a source folder, runs one pack function over
 * it and reads the result back. The pack functions add their output to a set of named files, and
 * Open turns one of those into a loaded bundle; tiles, the dependency table and mistakes are
 * checked without a bundle. Sizes and red levels serve as labels, so that a frame, tile or sprite
 * in the wrong place shows up as a wrong number.
 */
#include "pack/art/art.h"

#include "base/file.h"
#include "engine/assets/bundle.h"
#include "engine/assets/data_asset.h"
#include "engine/media/audio.h"
#include "engine/render/sprite.h"
#include "formats/dependency_table.h"
#include "formats/offset_table.h"
#include "formats/texture_pack.h"
#include "formats/visible_boxes.h"
#include "pack/pack.h"
#include "support/media_files.h"
#include "support/test_engine.h"

namespace tamrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PackedArt : public TestEngine {
protected:
    static Picture Flat(int width, int height, uint8_t red) { return {width, height, {red, 0, 0, 255}}; }

    void Draw(const std::string& name, const Picture& picture = Flat(1, 1, 0)) {
        folder.Write("source/" + name + ".png", EncodePng(picture));
    }

    // The pack function has to run first, since at() throws for a name that is not in resources.
    // The packed bytes are written to the folder because the bundle is loaded from a file.
    AssetStore& Open(const std::string& name) { return Bundle::Load(folder.Write(name, resources.at(name))).Assets(); }

    FileSet resources;
};

// The most particular entry wins: walk_up_10 has its own offset, the other walk_up frames share
// that of "walk_up", and stand_0 falls back to "*".
TEST_F(PackedArt, AModelHasItsFramesInNumberOrderWithTheNearestOffset) {
    for (int frame = 0; frame < 11; ++frame) Draw(fmt::format("Role/Hero/walk_up_{}", frame), Flat(frame + 1, 1, 0));
    Draw("Role/Hero/stand_0");
    folder.Write("source/Role/Hero/pictures.json",
                 R"({"*": {"offset": [1, 2]}, "walk_up": {"offset": [3, 4]}, "walk_up_10": {"offset": [-5, 0.5]}})");
    PackFrameModels(folder / "source", resources);

    AssetStore& model = Open("role/hero.tamrel");
    const auto table = ReadOffsetTable(model.Load<DataAsset>("offset")->bytes);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_THAT(table[0].frames, ElementsAre(Vector2(1, 2)));
    EXPECT_EQ(table[1].name, "walk_up");
    // Eleven frames are the fewest that tell number order from text order. Sorted as text, the
    // names run 0, 1, 10, 2, so place 2 would hold (-5, 0.5) and place 10 would hold frame 9 with
    // (3, 4).
    EXPECT_EQ(table[1].frames.at(2), Vector2(3, 4));
    EXPECT_EQ(table[1].frames.at(10), Vector2(-5, 0.5));
    // Frame n was drawn n + 1 pixels wide, so a width of 11 shows that the name leads to frame 10.
    EXPECT_EQ(model.Load<Texture>("walk_up_10")->Width(), 11);
}

// A clear pixel stays around the visible ones, where the frame has room, for filtering to fade into.
TEST_F(PackedArt, AModelSaysWhichPartOfEachFrameShows) {
    const Color32 none{0, 0, 0, 0};
    Picture dot(20, 10, none), edge(20, 10, none), clear(20, 10, none);
    // An alpha of 1 is the least that is not fully clear, and it still has to count as visible.
    dot.At(5, 3) = dot.At(9, 6) = edge.At(0, 9) = {255, 255, 255, 1};
    for (auto [name, picture] : {std::pair("walk_0", &dot), {"walk_1", &edge}, {"walk_2", &clear}})
        Draw(fmt::format("Role/Hero/{}", name), *picture);
    PackFrameModels(folder / "source", resources);

    const VisibleBoxes boxes = ReadVisibleBoxes(Open("role/hero.tamrel").Load<DataAsset>("visible")->bytes);
    // The dots of walk_0 span x 5 to 9 and y 3 to 6, a box of 5 by 4; one pixel more on each side
    // gives {4, 2, 7, 6}. The dot of walk_1 sits in a corner at (0, 9), so its box grows only
    // right and up the rows, to {0, 8, 2, 2}. A frame with nothing visible gets an empty box.
    EXPECT_EQ(boxes, (VisibleBoxes{{"walk_0", {4, 2, 7, 6}}, {"walk_1", {0, 8, 2, 2}}, {"walk_2", {}}}));
}

TEST_F(PackedArt, TilesAreFoundThroughTheIndexWhichChangesWithAnyOfThem) {
    Draw("Objects3/7", Flat(4, 2, 10));
    Draw("Objects3/120", Flat(2, 2, 20));
    folder.Write("source/Objects3/pictures.json", R"({"120": {"offset": [-3, 9]}})");
    PackTiles(folder / "source", resources);

    // The index is keyed by the tile's number and gives the position and length of its entry
    // within the zip, so one tile can be cut out without reading the others.
    const MyFileInfo place = PackIndex::Read(resources.at("scenemap1/Objects3.byteszip")).entries.at(120);
    const auto entry =
        PackEntry::Read(resources.at("scenemap1/Objects3.zip").substr(place.position, place.count), kMaxPictureSide);
    EXPECT_EQ(std::pair(entry.offsetX, entry.offsetY), std::pair(-3, 9));
    EXPECT_EQ(entry.pixels, Flat(2, 2, 20).View());

    // The size and offset stay as they were and red moves by a single level, so the index has to
    // differ even when nothing but a tile's colour does.
    Draw("Objects3/120", Flat(2, 2, 21));
    FileSet recoloured;
    PackTiles(folder / "source", recoloured);
    EXPECT_NE(recoloured.at("scenemap1/Objects3.byteszip"), resources.at("scenemap1/Objects3.byteszip"));
}

TEST_F(PackedArt, EachSpriteOfAnAtlasKeepsItsPixelsUpToItsFilteredEdge) {
    // Mixed sizes make the atlas layout uneven, and each sprite has its own red from 10 to 29.
    // Sprite 4, for example, is 3 + 28 % 11 = 9 wide, 2 + 20 % 13 = 9 high and has red 14.
    const auto pictureOf = [](int i) { return Flat(3 + i * 7 % 11, 2 + i * 5 % 13, uint8_t(10 + i)); };
    for (int i = 0; i < 20; ++i) Draw(fmt::format("icons/{}", i), pictureOf(i));
    folder.Write("source/icons/pictures.json", R"({"4": {"border": [1, 1, 1, 1]}})");
    PackAtlases(folder / "source", resources);

    AssetStore& bundle = Open("texture/atlas/icons.tamrel");
    const SpriteAtlas& atlas = *bundle.Load<SpriteAtlas>(bundle.Entries().front().name);
    for (int i = 0; i < 20; ++i) {
        const Rect rect = atlas.Find(std::to_string(i))->rect;
        EXPECT_EQ(rect.Size(), Vector2(pictureOf(i).width, pictureOf(i).height));
        // Both loops start at -1 and include the width or height, which adds a ring of one pixel
        // around the sprite. The ring must repeat the sprite's own colour, or filtering at the
        // edge would blend in a neighbour.
        for (int y = -1; y <= int(rect.height); ++y)
            for (int x = -1; x <= int(rect.width); ++x)
                ASSERT_EQ(atlas.GetTexture()->GetPixel(int(rect.x) + x, int(rect.y) + y).r, 10 + i);
    }
    EXPECT_EQ(atlas.Find("4")->border, Vector4(1));
}

TEST_F(PackedArt, ABundleDependsOnTheAtlasesOfItsSprites) {
    Draw("atlases/Icons/sword");
    folder.Write("source/bundles/bag.bundle/sword.sprite.json", R"({"atlas": "Icons"})");
    TextMap<std::vector<std::string>> table;
    // The bundle has no picture of its own; the dependency comes from the atlas named in the
    // sprite's settings. Both names appear in the table in lower case.
    ReadDependencyTable(PackResources(folder / "source").files.at("ref.ref"), table);
    EXPECT_THAT(table["bag.tamrel"], ElementsAre("texture/atlas/icons.tamrel"));
}

TEST_F(PackedArt, AClipIsFoundByItsWholePath) {
    folder.Write("source/Music/Town.ogg", EncodeVorbis(Tone(0.25)));
    PackAudio(folder / "source", resources);
    // The bundle's path is in lower case, while the clip inside keeps the case of its source path
    // and loses its extension.
    EXPECT_NEAR(Open("audio/music/town.tamrel").Load<AudioClip>("Music/Town")->Length(), 0.25, 0.01);
}

TEST_F(PackedArt, AMistakeNamesItsPlace) {
    // Each case has its own root, because pictures drawn for earlier cases stay in the folder and
    // would otherwise be packed along with the next one.
    const struct {
        decltype(&PackTiles) pack;
        std::string root, picture, message;
    } cases[] = {
        {PackFrameModels, "a", "hero/walk_1", "hero: the frame \"walk_0\" is missing"},
        {PackFrameModels, "b", "hero/walk", "hero: a frame is named like"},
        {PackTiles, "c", "Tiles0/grass", "Tiles0: a tile is named by its number"},
        {PackAtlases, "d", "loose", "loose.png must be in a folder"},
        {PackAudio, "e", "click", "click.png: a sound is"},
    };
    for (const auto& mistake : cases) {
        Draw(mistake.root + "/" + mistake.picture);
        EXPECT_THAT([&] { mistake.pack(folder / ("source/" + mistake.root), resources); },
                    ThrowsMessage<Error>(HasSubstr(mistake.message)));
    }
}

}  // namespace
}  // namespace tamrel
