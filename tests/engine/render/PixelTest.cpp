/*
 * Draws scenes through the GL backend into an off-screen window and compares single pixels with
 * expected colours. At draws a fresh frame on each call, so a test can change a property and look
 * again at once. Points are in canvas units from the centre with y upwards, and Shows compares the
 * colour found there. When a test ends, the fixture also requires an empty log.
 */
#include "RenderTest.h"
#include "engine/platform/Window.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"

namespace zolvane {
namespace {

constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

MATCHER_P(Shows, color, fmt::format("shows ({}, {}, {})", color.r, color.g, color.b)) {
    // Allowed for each channel by itself, about 18 steps of 255.
    constexpr float kTolerance = 0.07f;
    *result_listener << fmt::format("it shows ({}, {}, {})", arg.r, arg.g, arg.b);
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) < kTolerance;
}

/// Real pixels, over a black background.
class PixelTest : public RenderTest {
protected:
    PixelTest() { canvas.AddChild("Background").Stretch().Add<Image>(Sprite(), kBlack); }
    ~PixelTest() override { EXPECT_THAT(Logged(), testing::IsEmpty()); }

    /// Draws a frame and reads it at a point of the canvas.
    Color At(float x, float y) {
        Draw(renderer);
        const Bitmap shot = renderer.Screenshot();
        // The picture's rows run downwards, hence -y. For example (-150, 600) becomes pixel (54 -
        // 15, 117 - 60) = (39, 57).
        const Vec2Int pixel = kScreen.pixels / 2.0f + Vec2(x, -y) * kScreen.PixelsPerCanvasUnit();
        const std::uint8_t* bytes = &shot.pixels.at((pixel.y * shot.size.x + pixel.x) * Bitmap::kBytesPerPixel);
        return Color::Hex(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
    }

    // Declared before the renderer, so that it is made first and destroyed last: GL calls need a
    // context to work in.
    Window window{"Test", Window::Kind::OffScreen, kScreen.pixels};
    Renderer renderer{MakeGlBackend(), kScreen};
};

TEST_F(PixelTest, ImagesBlendFitAndFill) {
    Node& node = AddSquare({0, 600});
    // Each stripe is 100 wide: red from -200, green from -100 to 100, then blue.
    Image& image = node.Add<Image>(Stripes({kRed, kGreen, kGreen, kBlue}));
    EXPECT_THAT(At(-150, 600), Shows(kRed));
    EXPECT_THAT(At(-150, -600), Shows(kBlack));

    Image& veil = node.Add<Image>(Sprite(), kBlue.WithAlpha(0.5f));
    EXPECT_THAT(At(-150, 600), Shows(Color{0.5f, 0, 0.5f}));
    veil.additive = true;
    // Blending dims the red below to half, while adding leaves it whole.
    EXPECT_THAT(At(-150, 600), Shows(Color{1, 0, 0.5f}));
    veil.SetEnabled(false);

    // From the right this shows 0.3 * 400 = 120 units, from x = 80 on.
    image.fillAmount = 0.3f;
    image.fill = Image::Fill::FromRight;
    EXPECT_THAT(At(150, 600), Shows(kBlue));
    EXPECT_THAT(At(50, 600), Shows(kBlack));
    // 0.3 of a turn is 108 degrees from the top. The three points lie at about 98, 135 and 315
    // degrees, so the first alone is covered.
    image.fill = Image::Fill::Clockwise;
    EXPECT_THAT(At(150, 580), Shows(kBlue));
    EXPECT_THAT(At(150, 450), Shows(kBlack));
    EXPECT_THAT(At(-150, 750), Shows(kBlack));
    image.fillAmount = 1;

    node.SetHeight(800);
    image.fit = Image::Fit::KeepAspect;
    // The node now spans 200 to 1000, but the square picture keeps to 400 to 800.
    EXPECT_THAT(At(0, 900), Shows(kBlack));
    image.fit = Image::Fit::Cover;
    // Scaled to 800 x 800 the stripes are 200 wide, and the node's 400 units show just the two
    // green ones.
    EXPECT_THAT(At(-150, 900), Shows(kGreen));
    EXPECT_THAT(At(-250, 900), Shows(kBlack));

    // Wider than the picture: a mirror image to each side, meeting it with the same colour.
    node.SetSize({1080, 400});
    image.fit = Image::Fit::Mirrored;
    EXPECT_THAT(At(-150, 600), Shows(kRed));
    EXPECT_THAT(At(-250, 600), Shows(kRed));
    // Mirrored at the picture's edge of -200, -530 shows what lies at 130.
    EXPECT_THAT(At(-530, 600), Shows(kBlue));
    EXPECT_THAT(At(250, 600), Shows(kBlue));
    EXPECT_THAT(At(530, 600), Shows(kRed));
    EXPECT_THAT(At(0, 900), Shows(kBlack));
}

TEST_F(PixelTest, EffectsChangeThePicture) {
    Image& image = AddSquare().Add<Image>(Stripes({kRed}));
    image.grayscale = true;
    EXPECT_THAT(At(0, 0), Shows(Color{0.3f, 0.3f, 0.3f}));

    image.shine = 0.5f;
    EXPECT_GT(At(0, 0).g, 0.5f);
    // Away from the bright band the image is plain red although grayscale is still set: the shine
    // takes its place.
    EXPECT_THAT(At(-180, 0), Shows(kRed));

    image.revealed = 0.5f;
    EXPECT_THAT(At(0, -150), Shows(kRed));
    EXPECT_THAT(At(0, 150), Shows(kBlack));
    image.revealed = 0;
    EXPECT_THAT(At(0, -190), Shows(kBlack));

    AddSquare().Add<Image>().gradient = {{{0, kRed}, {0.25f, kGreen}, {1, kBlue}}};
    // 100 units below the top edge is 0.25 of the height. The next point is at 250 / 400 = 0.625,
    // midway between the green and blue stops.
    EXPECT_THAT(At(0, 100), Shows(kGreen));
    EXPECT_THAT(At(0, -50), Shows(Color{0, 0.5f, 0.5f}));
}

TEST_F(PixelTest, MasksCutWhatIsBelowThem) {
    Node& shape = AddSquare({0, 300});
    shape.AddChild("Picture", {}, {1000, 1000}).Add<Image>(Stripes({kRed}));
    RectMask& rectangle = shape.Add<RectMask>();
    // The mask spans 100 to 500, the picture behind it -200 to 800.
    EXPECT_THAT(At(0, 450), Shows(kRed));
    EXPECT_THAT(At(0, 50), Shows(kBlack));
    rectangle.SetEnabled(false);

    // The quarter turn brings the sprite's right half to the top, so the mask lets through 300 to
    // 500.
    SpriteMask& mask = shape.SetLocalEuler({0, 0, 90}).Add<SpriteMask>(Stripes({kTransparent, kWhite}));
    EXPECT_THAT(At(0, 400), Shows(kRed));
    EXPECT_THAT(At(0, 200), Shows(kBlack));
    EXPECT_THAT(At(0, 600), Shows(kBlack));
    mask.inverted = true;
    EXPECT_THAT(At(0, 400), Shows(kBlack));
    // Inverted, the mask also shows what lies outside its own rectangle.
    EXPECT_THAT(At(0, 600), Shows(kRed));
}

TEST_F(PixelTest, ABlockShowsItsThicknessBelowAndHidesOnlyWhatItCovers) {
    AddSquare().Add<Image>(Sprite(), kBlue);
    MeshRenderer& block = AddBlock(canvas, {}, kRed, kGreen);
    Node& node = block.GetNode().SetLocalEuler({30, 0, 0});
    AddSquare({300, 0}).Add<Image>(Sprite(), kWhite);
    EXPECT_THAT(At(0, 0), Shows(kRed));
    // At this tilt the front face ends near -123 and the underside reaches on to about -223.
    EXPECT_THAT(At(0, -200), Shows(kGreen));
    // The white square comes later in the tree and covers the block's edge, whatever depth the
    // block has there.
    EXPECT_THAT(At(150, 0), Shows(kWhite));

    node.SetLocalEuler({0, 180, 0});
    EXPECT_THAT(At(0, 0), Shows(kGreen));
    node.Add<CanvasGroup>(0.5f);
    // Half green over the blue square, with no red: the block's own far side does not shine
    // through.
    EXPECT_THAT(At(0, 0), Shows(Color{0, 0.5f, 0.5f}));
}

TEST_F(PixelTest, ShapesWithoutATextureShareAnAtlasesDrawCallAndKeepTheirColour) {
    AtlasCache atlases;
    AddSquare({0, 600}).Add<Image>(LoadSprite("tiles/tiles_assets_0", "dot_01"));
    AddSquare().Add<Image>(Sprite(), kGreen);

    // This also draws the frame whose calls are counted next, so it has to come first.
    EXPECT_THAT(At(0, 0), Shows(kGreen));
    EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(PixelTest, ACaptureKeepsWhatAnotherCameraFilmedTheRightWayUp) {
    // 5 world units down are 600 canvas units, so the square at the centre is filmed at y = 600.
    const Camera lowered{.position{0, -5}, .orthographicSize = scene.MainCamera().orthographicSize};
    Node& square = AddSquare();
    square.Add<Image>(Sprite(), kRed);
    square.Add<Canvas>().camera = &lowered;
    const Sprite capture = renderer.Capture(scene);

    // With the original gone, any red must come from the capture.
    square.Destroy();
    canvas.AddChild("Capture").Stretch().Add<Image>(capture);
    EXPECT_THAT(At(0, 600), Shows(kRed));
    EXPECT_THAT(At(0, -600), Shows(kBlack));
}

} // namespace
} // namespace zolvane
