/*
 * Builds the objective bar's node tree and hands its parts to the components that run it. The bar
 * holds a laid-out row for counters and a separate floating item plaque. No counter is made here:
 * the bar component receives a factory, so tiles are created only when it calls that factory. The
 * board manager and themes handler are passed on by reference to the components and the factory,
 * so both must outlive the bar.
 */
#include "meta/adventures/AdventureHud.h"

#include "engine/render/Image.h"
#include "engine/ui/StackLayout.h"
#include "framework/look/Label.h"
#include "framework/look/Pictures.h"
#include "meta/adventures/UIView_AdventureProgressBar.h"
#include "meta/adventures/UIView_AdventureProgressFloatingItem.h"
#include "meta/adventures/UIView_AdventureProgressTile.h"

namespace zolvane {

namespace {

// Together with kCounterGap this sets how many counters fit in kBarWidth: five take 5 * 104 + 4 *
// 18 = 592, while six take 714 and exceed 680.
constexpr Vec2 kCounterSize{104, 132};
constexpr Vec2 kFaceSize{72, 72};
constexpr float kCounterGap = 18;
// Shared by the count badge and the check mark, which therefore occupy the same corner of the
// tile.
constexpr Vec2 kCountPosition{34, -52};
constexpr Vec2 kBarPosition{20, 0};
/// What the corner buttons leave of the top bar.
constexpr float kBarWidth = 680;

Sprite CounterSprite(std::string_view name) {
    return LoadSprite("ui/adventure", name);
}

// The outer node has the fixed size that the row layout works with, and the stretched "View"
// inside it carries all the pictures. The component sits on the outer node and gets the inner one
// as its view, so the visuals can be changed apart from the slot. The face starts without a
// sprite.
UIView_AdventureProgressTile& AddCounter(Node& container, BoardManager& boardManager, ThemesHandler& themesHandler) {
    Node& node = container.AddChild("Counter", {}, kCounterSize);
    Node& view = node.AddChild("View").Stretch();
    Image& tile = AddPicture(view, CounterSprite("counter_regular"), {}, kCounterSize);
    Image& face = AddPicture(view, {}, {0, 4}, kFaceSize);
    Node& badge = AddPicture(view, CommonSprite("badge_count"), kCountPosition, {64, 64}).GetNode();
    Label& count = AddLabel(badge, {}, {0, 2}, {56, 48}, styles::OneLine(styles::Title(40)));
    Node& check = AddGlyph(view, "icon_check", kCountPosition, 62, palette::kGold).GetNode();
    return node.Add<UIView_AdventureProgressTile>(
        UIView_AdventureProgressTile::Parts{
            .view = view, .tileView = tile, .iconView = face, .tileCounter = count, .checkmarkView = check},
        UIView_AdventureProgressTile::Sprites{.regularTile = CounterSprite("counter_regular"),
                                              .adventureTile = CounterSprite("counter_target"),
                                              .fireworkTile = CounterSprite("counter_firework"),
                                              .frozenTile = CounterSprite("counter_frozen"),
                                              .flippedTile = CounterSprite("counter_flipped")},
        boardManager, themesHandler);
}

// Placed at kBarPosition, the same spot as the counter row, but as a child of the bar and not of
// the row, so the StackLayout does not arrange it.
UIView_AdventureProgressFloatingItem& AddFloatingItemCounter(Node& parent, BoardManager& boardManager) {
    Node& node = parent.AddChild("FloatingItem", kBarPosition);
    Node& view = node.AddChild("View");
    AddPicture(view, LoadSprite("ui/gameplay", "top_plaque"), {}, {300, 110});
    Image& icon = AddIcon(view, {}, {-80, 6}, 120);
    Label& count = AddLabel(view, {}, {50, 2}, {150, 70}, styles::OneLine(styles::Title(56)));
    return node.Add<UIView_AdventureProgressFloatingItem>(
        UIView_AdventureProgressFloatingItem::Parts{.view = view, .iconView = icon, .counterView = count},
        boardManager);
}

} // namespace

void AddAdventureProgressBar(Node& adventureViews, BoardManager& boardManager, ThemesHandler& themesHandler,
                             const AdventuresSystem& system, SimpleEvent& onBoardInitializedEvent) {
    Node& bar = adventureViews.AddChild("AdventureProgressBar").Stretch();
    Node& container = bar.AddChild("Counters", kBarPosition);
    container.Add<StackLayout>(
        StackOptions{.axis = Axis::Horizontal, .spacing = kCounterGap, .alignment = {0.5f, 0.5f}});
    UIView_AdventureProgressFloatingItem& floatingItem = AddFloatingItemCounter(bar, boardManager);
    // The factory captures the two long-lived objects and not this function's locals, as it is
    // called after this function has returned. The gap goes to both the layout and the component;
    // using one constant keeps their widths in agreement.
    bar.Add<UIView_AdventureProgressBar>(
        UIView_AdventureProgressBar::Parts{
            .container = container,
            .addCounter = [&boardManager, &themesHandler](Node& parent) -> UIView_AdventureProgressTile& {
                return AddCounter(parent, boardManager, themesHandler);
            },
            .progressFloatingItem = floatingItem,
            .maxWidth = kBarWidth,
            .counterGap = kCounterGap},
        boardManager, system, onBoardInitializedEvent);
}

} // namespace zolvane
