/*
 * Checks that rows, columns, grids and text fitters give exact sizes and positions after a single
 * frame, including when they are nested or their text changes.
 */
#include "engine/text/Text.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/TextFitter.h"
#include "support/InterfaceTest.h"

namespace zolvane {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, ARowSkipsHiddenAndIgnoredChildrenAndHonoursPivots) {
    Node& row = canvas.AddChild("Row", {}, {1000, 200});
    row.Add<StackLayout>(StackOptions{.axis = Axis::Horizontal, .spacing = 20, .alignment = {0.5f, 1}});
    Node& first = row.AddChild("First", {}, {100, 100});
    row.AddChild("Hidden", {}, {100, 100}).SetActive(false);
    Node& badge = row.AddChild("Badge", {7, 7}, {100, 100});
    badge.Add<IgnoreLayout>();
    Node& second = row.AddChild("Second", {}, {200, 50}).SetPivot({0, 0});

    RunFrame();
    // The visible children take 100 + 20 + 200 = 320, centred from -160 to 160 and aligned to the
    // top at 100. The first is placed by its centre, the second by its lower left corner, at -160
    // + 120 = -40 and 100 - 50 = 50.
    EXPECT_EQ(Vec2(first.LocalPosition()), Vec2(-110, 50));
    EXPECT_EQ(Vec2(second.LocalPosition()), Vec2(-40, 50));
    EXPECT_EQ(badge.AnchoredPosition(), Vec2(7, 7));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrame) {
    Node& column = canvas.AddChild("Column", {}, {420, 0});
    column.Add<StackLayout>(StackOptions{.padding = Insets::All(10), .stretchAcross = true, .fitContent = true});
    Node& paragraph = column.AddChild("Paragraph");
    auto& text = paragraph.Add<Text>("Shuffle the tiles and play on.", TextStyle{.size = 40});
    paragraph.Add<TextFitter>(text, TextFit{.height = true});
    Node& grid = column.AddChild("Grid");
    grid.Add<GridLayout>(GridOptions{.columns = 3, .cellSize = {100, 80}, .spacing = {10, 20}, .fitContent = true});
    for (int i = 0; i < 4; ++i)
        grid.AddChild("Cell");

    RunFrame();
    // Sizes depend on each other: the column's padding leaves 400 of its 420 for the paragraph,
    // whose width decides its height, which in turn sets the column's.
    EXPECT_EQ(paragraph.Size(), Vec2(400, 100));
    EXPECT_EQ(text.FontSize(), 40);
    // Four cells in three columns make two rows, 80 + 20 + 80 = 180.
    EXPECT_EQ(column.Size().y, 10 + 100 + 180 + 10);
    EXPECT_EQ(grid.LocalPosition().y, -50);
    // The fourth cell starts the second row. The cells are 320 wide and centred, so x is -160 +
    // 50, and y is 90 - 100 - 40.
    EXPECT_EQ(Vec2(grid.Children()[3]->LocalPosition()), Vec2(-110, -50));
}

TEST_F(LayoutTest, ALabelGrowsWithItsTextUpToItsLimitAndThenShrinksTheText) {
    Node& label = canvas.AddChild("Label", {}, {0, 60});
    auto& text = label.Add<Text>("Play", TextStyle{.size = 50});
    label.Add<TextFitter>(text, TextFit{.maxWidth = 400});
    RunFrame();
    EXPECT_LT(label.Size().x, 150);
    EXPECT_EQ(text.FontSize(), 50);

    text.SetText("Get many more shuffles");
    RunFrame();
    // The width stops at the limit, and from there the font size gives way instead.
    EXPECT_EQ(label.Size().x, 400);
    EXPECT_FALSE(text.IsClipped());
}

} // namespace
} // namespace zolvane
