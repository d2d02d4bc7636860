/*
 * Checks that textures look the same on the device as in memory, that changes are uploaded
 * sparingly, that unfit data is refused and that sprites can wait for their atlas. The drawing
 * tests stretch a texture over a quad and compare the screen with the source pixels or with the
 * texture's own sampling.
 */
#include "engine/render/sprite.h"
#include "stage.h"

namespace tamrel {
namespace {

using Textures = Stage;

TEST_F(Textures, AreDrawnUprightInEveryFormat) {
    Material& material = Paint(kWhite);
    Show(material);
    // Each texture is one pixel wide and two high, with the lower row first. The lengths are given
    // because the literals contain zero bytes, which would otherwise end them.
    const std::tuple<PixelFormat, Bytes, Color32> cases[] = {
        {PixelFormat::Rgba8, {"\xFF\0\0\xFF\0\0\0\0", 8}, kRed},
        {PixelFormat::Rgb8, {"\0\xFF\0\0\0\0", 6}, kGreen},
        {PixelFormat::Alpha8, {"\xFF\0", 2}, kWhite},
    };
    for (const auto& [format, raw, lower] : cases) {
        Texture& texture = Create<Texture>(1, 2, format, raw);
        texture.filter = Filter::Point;
        material.SetTexture("_MainTex", &texture);
        EXPECT_EQ(BoundsOfPixels(DrawFrame(), lower), (PixelRect{0, 0, 64, 32}));
        EXPECT_EQ(texture.GetPixel(0, 0), lower);
    }
}

TEST_F(Textures, WrapAndFilterAlikeInMemoryAndOnTheDevice) {
    Texture& texture = FourColors();
    texture.filter = Filter::Bilinear;
    MeshRenderer& renderer = Show(Paint(kWhite));
    renderer.properties.SetTexture("_MainTex", &texture);
    // Doubled coordinates show two tiles each way, 32 pixels to a tile, which is why the samples
    // below divide by 32.
    for (Vertex& vertex : renderer.Owner().GetComponent<MeshFilter>()->OwnMesh().EditVertices()) vertex.uv *= 2;
    for (const Wrap wrap : {Wrap::Clamp, Wrap::Repeat, Wrap::Mirror}) {
        texture.wrap = wrap;
        const Picture picture = DrawFrame();
        // The first two columns lie in the first tile and the others in the second, where the wrap
        // modes part ways.
        for (const int at : {2, 14, 37, 60})
            EXPECT_THAT(picture.At(at, 20),
                        IsColor(ToColor32(texture.SampleBilinear(Vector2(at + 0.5f, 20.5f) / 32.0f)), 3));
    }
}

TEST_F(Textures, AverageThroughMipmaps) {
    Picture stripes(64, 64, kBlack);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; x += 4) stripes.At(x, y) = kWhite;
    Texture& texture = Create<Texture>(stripes);
    texture.mipmaps = true;
    Show(Paint(kWhite), {32, 32, 8, 8}).properties.SetTexture("_MainTex", &texture);
    // One column in four is white, and 255 / 4 is about 64. Each screen pixel covers 8x8 texels,
    // so a single sample would give black, white or a blend of a few columns.
    EXPECT_THAT(Middle(), IsColor({64, 64, 64}));
}

TEST_F(Textures, SendOnlyTheAreaThatChanged) {
    Texture& glyphs = Create<Texture>(64, 64, PixelFormat::Alpha8);
    Show(Paint(kWhite)).properties.SetTexture("_MainTex", &glyphs);
    // Gets the full upload out of the way, so that the count below covers only the changes.
    DrawFrame();
    glyphs.Write({10, 20, 3, 2}, Bytes(6, '\xFF'));
    glyphs.SetPixel(14, 19, kWhite);
    const Picture picture = DrawFrame();
    EXPECT_EQ(BoundsOfPixels(picture, kWhite), (PixelRect{10, 19, 5, 3}));
    EXPECT_EQ(CountPixels(picture, kWhite), 7);
    // The two edits span columns 10 to 14 and rows 19 to 21. That box of 5x3 is sent at one byte a
    // pixel, though only 7 pixels changed.
    EXPECT_EQ(graphics.LastFrame().uploadedBytes, 5 * 3);

    glyphs.Reset(1, 1);
    glyphs.SetPixel(0, 0, kWhite);
    EXPECT_EQ(Middle(), kWhite);
}

TEST_F(Textures, RefuseSizesAndDataThatDoNotFit) {
    EXPECT_FAILS(Create<Texture>(4, 4, PixelFormat::Rgba8, Bytes(63, 'x')), "4x4 pixels take 64 bytes, got 63");
    EXPECT_FAILS(Create<Texture>(0, 4), "each side must be from 1");
    EXPECT_FAILS(Create<Texture>(4, 4, PixelFormat(77), ""), "77 is not a format");
    // 1 + INT32_MAX overflows an int, so the check must not depend on that sum.
    EXPECT_FAILS(FourColors().Write({1, 1, INT32_MAX, 1}, ""), "do not fit");
    EXPECT_FAILS(Create<RenderTarget>(TargetSpec{4, 4}).GetPixel(0, 0), "is a render target");
}

TEST_F(Textures, OfLateSpritesComeFromOneRequestAnAtlas) {
    Sprite &sword = Create<Sprite>("icons"), &shield = Create<Sprite>("icons");
    sword.name = "items/sword";
    shield.name = "shield";
    EXPECT_EQ(sword.GetTexture(), nullptr);
    EXPECT_EQ(shield.GetTexture(), nullptr);
    // Nobody listens for requests in this frame, and the sprites must still get theirs once
    // someone does.
    engine.RunFrame(0.1);

    std::vector<AtlasBinder::Receiver> receivers;
    Service<AtlasBinder>().atlasRequested.Add([&](const std::string& name, AtlasBinder::Receiver receiver) {
        EXPECT_EQ(name, "icons");
        receivers.push_back(receiver);
    });
    engine.RunFrame(0.1);
    engine.RunFrame(0.1);
    // Two sprites and two frames lead to a single request, even while it is unanswered.
    ASSERT_EQ(receivers.size(), 1);

    Texture& sheet = FourColors();
    receivers[0](&Create<SpriteAtlas>(sheet, std::vector<SpriteAtlas::Entry>{{{{1, 0, 1, 2}}, "sword"}}));
    EXPECT_EQ(sword.GetTexture(), &sheet);
    // The entry is the right column of a 2x2 sheet, so it starts at u = 0.5 and is half as wide.
    // The entry "sword" serves the sprite named "items/sword".
    EXPECT_EQ(sword.Uv(), (Rect{0.5f, 0, 0.5f, 1}));
    EXPECT_LOGGED("sprite \"shield\" was not found in atlas \"icons\"");

    Destroy(&sheet);
    EXPECT_EQ(sword.GetTexture(), nullptr);
    engine.RunFrame(0.1);
    // Losing the sheet makes the sprite wait again, which sends a new request.
    EXPECT_EQ(receivers.size(), 2);
}

}  // namespace
}  // namespace tamrel
