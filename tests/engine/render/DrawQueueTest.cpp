/*
 * Checks the order in which a frame's shapes are painted and how few draw calls they take, without
 * a window. Each shape is given a numbered tint, the scene is drawn into a DrawList, and
 * PaintedTags reads the numbers back in painting order. Draw calls and corner positions are read
 * from the same kind of list.
 */
#include "RenderTest.h"
#include "engine/render/DepthSorter.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Canvas.h"

namespace zolvane {
namespace {

using testing::ElementsAre;

class DrawQueueTest : public RenderTest {
protected:
    /// A tint by which a shape is recognised in the list.
    static Color Tag(int tag) { return {static_cast<float>(tag) / 255, 0, 0}; }

    // Follows the indices, since they and not the vertices give the painting order. A run of one
    // tag counts once, so neighbouring shapes need different tags to be told apart.
    std::vector<int> PaintedTags() {
        const DrawList& list = Draw(renderer);
        std::vector<int> tags;
        for (const std::uint32_t index : list.indices)
            if (const int tag = list.vertices[index].color.r; tags.empty() || tags.back() != tag)
                tags.push_back(tag);
        return tags;
    }

    Renderer renderer;
    Sprite white = Stripes({kWhite});
};

TEST_F(DrawQueueTest, PaintsByLayerThenOrderThenTree) {
    const std::vector<std::pair<int, Sorting>> images{{5, {1, -9}}, {4, {0, 1}}, {2, {}}, {3, {}}, {1, {0, -1}}};
    // The depth grows with each square, so sorting by depth in either direction would give another
    // order than the expected one. Tag 5 comes last despite its order of -9, because its layer is
    // 1.
    for (float z = 0; const auto& [tag, sorting] : images)
        AddSquare().SetLocalPosition({0, 0, z += 10}).Add<Image>(white, Tag(tag)).GetNode().Add<Canvas>(sorting);

    EXPECT_THAT(PaintedTags(), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(DrawQueueTest, ALeaningBoardPaintsEachLayersShadowsBeforeItsTilesAndKeepsItsPlaceInTheTree) {
    AddSquare().Add<Image>(white, Tag(1));
    Node& board = canvas.AddChild("Board").SetLocalEuler({15, 0, 0});
    board.Add<DepthSorter>();
    // The shadow is added after the body and lies 30 behind it, so tree order alone would paint it
    // too late.
    const auto addTile = [&](Vec3 position, int shadowTag, int bodyTag) {
        Node& tile = board.AddChild("Tile").SetLocalPosition(position);
        tile.Add<SpriteRenderer>(white, Tag(bodyTag));
        tile.AddChild("Shadow").SetLocalPosition({0, 0, 30}).Add<SpriteRenderer>(white, Tag(shadowTag));
    };
    // The upper tile stands so far up the slope that it is farther from the camera than the lower layer's tiles.
    addTile({0, 900, -100}, 6, 7);
    addTile({0, -213, 0}, 3, 5);
    addTile({0, 0, 0}, 2, 4);
    AddSquare().Add<Image>(white, Tag(8));

    // Within a layer the tile higher up the slope is farther away and comes first, hence 2 before
    // 3 and 4 before 5. Tags 1 and 8 stand before and after the board in the tree and must stay
    // outside it.
    EXPECT_THAT(PaintedTags(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(DrawQueueTest, GathersShapesOfOneTextureUnlessSomethingBetweenOverlapsThem) {
    // Looks the same as the white sprite but has a texture of its own, so the two cannot share a
    // draw call.
    const Sprite other = Stripes({kWhite});
    AddSquare({-400, 800}).Add<Image>(white, Tag(1));
    AddSquare({-400, 800}).Add<Image>(other, Tag(3));
    AddSquare({400, -800}).Add<Image>(white, Tag(2));
    AddSquare({400, -800}).Add<Image>(other, Tag(4));
    AddSquare({-400, 800}).Add<Image>(white, Tag(5));

    EXPECT_THAT(PaintedTags(), ElementsAre(1, 2, 3, 4, 5));
    // Tag 2 joins 1 because 3 lies elsewhere, and 4 joins 3. Tag 5 overlaps 3 and must wait, which
    // makes the third call.
    EXPECT_EQ(Draw(renderer).DrawCalls(), 3);
}

TEST_F(DrawQueueTest, LeavesOutWhatCannotBeSeen) {
    // The canvas reaches up to 1170, and this square's lower edge is at 1200.
    AddSquare({0, 1400}).Add<Image>(white, Tag(1));
    AddSquare().Add<Image>(white, Tag(2).WithAlpha(0));
    AddSquare().SetLocalEuler({0, 180, 0}).Add<SpriteRenderer>(white, Tag(3)).oneSided = true;
    AddSquare().SetLocalScale(0).Add<MeshRenderer>(RoundedBox{}.Build());
    Node& window = AddSquare();
    window.Add<RectMask>();
    // Spans 450 to 550, while its parent's mask ends at 200.
    window.AddChild("Outside", {0, 500}, {100, 100}).Add<Image>(white, Tag(4));
    window.AddChild("Inside", {}, {100, 100}).Add<Image>(white, Tag(5));

    EXPECT_THAT(PaintedTags(), ElementsAre(5));
}

TEST_F(DrawQueueTest, OnlyAChangeOfTextureOrShaderCostsADrawCall) {
    AddSquare().Add<Image>(white);
    AddSquare().Add<Image>(white).additive = true;
    AddSquare().Add<SpriteRenderer>(white, Tag(9));
    EXPECT_EQ(Draw(renderer).DrawCalls(), 1);

    AddSquare().Add<Image>(white).shine = 0.2f;
    // A different amount of shine still shares the call of the square before it, so the amount
    // does not split a call.
    AddSquare().Add<Image>(white).shine = 0.7f;
    AddSquare().Add<Image>(Stripes({kWhite}));
    EXPECT_EQ(Draw(renderer).DrawCalls(), 3);
}

TEST_F(DrawQueueTest, NineSliceCornersKeepTheirSizeOrShrinkTogether) {
    white.border = {100, 50, 200, 50};
    Node& node = AddSquare();
    node.Add<Image>(white);
    // Collects the distinct places where the picture is cut along one axis, measured from the
    // centre. The window is a tenth of the canvas, so times 10 gives canvas units.
    const auto cuts = [&](Vec2 size, float PixelVertex::*axis, float centre) {
        node.SetSize(size);
        std::set<long> found;
        for (const PixelVertex& vertex : Draw(renderer).vertices)
            found.insert(std::lround((vertex.*axis - centre) * 10));
        return found;
    };
    const Vec2 centre = kScreen.pixels / 2.0f;

    // The borders are left 100, top 50, right 200 and bottom 50.
    EXPECT_THAT(cuts({800, 400}, &PixelVertex::x, centre.x), ElementsAre(-400, -300, 200, 400));
    // Left and right need 300 but have 150, so both are halved and the middle vanishes. The same
    // half applies to top and bottom, as the next line shows: 25 instead of 50, though the height
    // would have sufficed.
    EXPECT_THAT(cuts({150, 400}, &PixelVertex::x, centre.x), ElementsAre(-75, -25, 75));
    EXPECT_THAT(cuts({150, 400}, &PixelVertex::y, centre.y), ElementsAre(-200, -175, 175, 200));
}

} // namespace
} // namespace zolvane
