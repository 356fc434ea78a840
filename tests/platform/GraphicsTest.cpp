/*
 * Draws bands into an offscreen frame and reads the pixels back, then sends bitmaps through PNG
 * files. Colours are premultiplied by alpha in bitmaps and straight in the file, so saving and
 * loading must convert both ways. Reading ahead leaves one result per path, a picture or an error,
 * which the next LoadPng uses up.
 */
#include <array>

#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Png.h"
#include "platform/Window.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using Colour = std::array<std::uint8_t, 4>;

/// A band across the whole width of any frame used here.
void DrawBand(Renderer& renderer, Texture* texture, float top, float bottom, Colour tint) {
    const auto [r, g, b, a] = tint;
    const Vertex corners[] = {{0, top, r, g, b, a, 0, 0},
                              {4000, top, r, g, b, a, 1, 0},
                              {4000, bottom, r, g, b, a, 1, 1},
                              {0, bottom, r, g, b, a, 0, 1}};
    // Two triangles sharing the diagonal from the first corner to the third make up the rectangle.
    renderer.Draw(texture, corners, std::array{0, 1, 2, 0, 2, 3});
}

void ExpectRowEndsIn(const Bitmap& frame, int row, Colour expected) {
    for (int channel = 0; channel < 4; ++channel) {
        // Looks at the last pixel of the row, which shows that the drawing reached the full width.
        // At width 8, row 1 ends at byte (2 * 8 - 1) * 4 = 60. The tolerance of 2 allows for
        // rounding in the blend.
        EXPECT_NEAR(frame.pixels.at(((row + 1) * frame.width - 1) * 4 + channel), expected[channel], 2)
            << "row " << row;
    }
}

TEST(OffscreenRenderer, BlendsPremultipliedColoursTopRowFirstAtAnySize) {
    const std::unique_ptr<Renderer> renderer = CreateOffscreenRenderer();
    const std::unique_ptr<Texture> texture = renderer->CreateTexture({1, 1, {0, 0, 0, 0}});
    // The frame grows and then shrinks, so a size kept from the frame before would show.
    for (const int width : {8, 2000, 33}) {
        renderer->Begin(width, 5);
        DrawBand(*renderer, nullptr, 0, 4, {0, 0, 200, 255});
        texture->Update(0, 0, {1, 1, {128, 0, 0, 128}});
        DrawBand(*renderer, texture.get(), 1, 2, {255, 255, 255, 255});
        // The texture changes between two draws of one frame; the band drawn before must keep the
        // earlier colour.
        texture->Update(0, 0, {1, 1, {255, 255, 255, 255}});
        DrawBand(*renderer, texture.get(), 2, 3, {0, 100, 0, 0});
        DrawBand(*renderer, nullptr, 3, 4, {0, 64, 0, 128});

        const Bitmap frame = renderer->ReadPixels();
        ASSERT_EQ(frame.width, width);
        ExpectRowEndsIn(frame, 0, {0, 0, 200, 255});
        // Half-transparent red over blue: 128 + 0 in red, and 200 * (1 - 128 / 255), about 100, in
        // blue.
        ExpectRowEndsIn(frame, 1, {128, 0, 100, 255});
        ExpectRowEndsIn(frame, 2, {0, 100, 200, 255});  // alpha 0 adds light
        ExpectRowEndsIn(frame, 3, {0, 64, 100, 255});
        // The bands stop at 4, so the fifth row shows what Begin left there: opaque black.
        ExpectRowEndsIn(frame, 4, {0, 0, 0, 255});
        renderer->Present();
    }
}

TEST(Png, TranslucentPixelsSurviveTheTripThroughAFile) {
    const TempDir temp;
    const Bitmap bitmap{1, 3, {10, 20, 30, 255, 51, 17, 0, 51, 0, 0, 0, 0}};
    // Alpha 51 is a fifth of 255, so 51 and 17 become 255 and 85. With alpha 0 there is nothing to
    // divide by, and the pixel stays zero.
    EXPECT_THAT(StraightAlphaPixels(bitmap), testing::ElementsAre(10, 20, 30, 255, 255, 85, 0, 51, 0, 0, 0, 0));

    SavePng(temp / "shots/a.png", bitmap);
    const Bitmap loaded = LoadPng(temp / "shots/a.png");
    EXPECT_EQ(loaded.height, 3);
    EXPECT_EQ(loaded.pixels, bitmap.pixels);

    // The signature and header chunk of a PNG take 33 bytes, so 40 bytes end inside the chunk that
    // follows.
    WriteFileWhole(temp / "cut.png", ReadFile(temp / "shots/a.png").value().substr(0, 40));
    EXPECT_THROW(LoadPng(temp / "cut.png"), std::runtime_error);
    EXPECT_THROW(LoadPng(temp / "missing.png"), std::runtime_error);
}

TEST(Png, APictureReadAheadIsHandedOverOnceAndSoAreItsErrors) {
    const TempDir temp;
    SavePng(temp / "a.png", {1, 1, {10, 20, 30, 255}});
    ReadPngAhead(temp / "a.png");
    ReadPngAhead(temp / "missing.png");
    // Asking twice must not leave a second error behind: the load after the first failure has to
    // read the file that exists by then.
    ReadPngAhead(temp / "missing.png");
    EXPECT_THROW(LoadPng(temp / "missing.png"), std::runtime_error);

    // What is read ahead is what the file held then, and the call after it reads the file anew.
    SavePng(temp / "a.png", {1, 1, {40, 50, 60, 255}});
    EXPECT_THAT(LoadPng(temp / "a.png").pixels, testing::ElementsAre(10, 20, 30, 255));
    EXPECT_THAT(LoadPng(temp / "a.png").pixels, testing::ElementsAre(40, 50, 60, 255));
    SavePng(temp / "missing.png", {1, 1, {1, 2, 3, 255}});
    EXPECT_THAT(LoadPng(temp / "missing.png").pixels, testing::ElementsAre(1, 2, 3, 255));
}

}  // namespace
}  // namespace platform
