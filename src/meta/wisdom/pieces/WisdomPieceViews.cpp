/*
 * Builds the node trees for the wisdom pieces and connects them to the components that drive them.
 * Small helpers make the grid pieces, stars, top bar slot, duplicate note and flare; the public
 * builders assemble these into the grid, the duplicates bar, the level message and the result
 * block. Each component receives its views as references in a Parts struct, so the nodes must stay
 * alive as long as the component does. Many views start inactive or transparent, which leaves it
 * to the components to reveal them.
 */
#include "meta/wisdom/pieces/WisdomPieceViews.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/DepthSorter.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/look/Buttons.h"
#include "framework/look/Label.h"
#include "framework/look/Layers.h"
#include "framework/look/Palette.h"
#include "framework/look/Panels.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/look/ProgressBar.h"
#include "framework/look/Screens.h"
#include "framework/look/Tag.h"
#include "framework/look/TextStyles.h"
#include "framework/ui/BackKey.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/hud/UIVIew_GameplayTopBar.h"
#include "gameplay/screen/GameScreen.h"
#include "meta/wisdom/WisdomChallengeHandler.h"
#include "meta/wisdom/pieces/UIText_WisdomTimer.h"
#include "meta/wisdom/pieces/UIView_DuplicateTileMessage.h"
#include "meta/wisdom/pieces/UIView_WisdomDuplicates.h"
#include "meta/wisdom/pieces/UIView_WisdomProgressItem.h"
#include "meta/wisdom/pieces/UIView_WisdomResultScreen.h"
#include "meta/wisdom/pieces/UIView_WisdomTopBarSlot.h"
#include "shell/helpers/UI_ProgressBarRect.h"

namespace zolvane {

namespace {

// Applied to the parent of the pieces, so it shrinks the pitch as well: a step of 272 by 362
// becomes 136 by 181 in the grid's own units.
constexpr float kGridPiecesScale = 0.5f;
constexpr Vec2 kGridPiecePitch{272, 362};
/// Enough to show that the pieces are solid.
constexpr Vec3 kPieceLean{6, 0, 0};
constexpr float kGridTrophySide = 584;
constexpr float kSlotPieceScale = 38;
constexpr float kPresentedPieceScale = 175;
constexpr Vec2 kPresentedPiecePosition{0, 120};
/// Between the presented piece and the slot tray, which stays lit above the dimmer: two lines fit.
constexpr Vec2 kFirstPieceNotePosition{0, -370};
/// Fits the grid between the win screen's panels and its chest bar.
constexpr float kResultGridFit = 0.72f;

// Creates the pieces in id order, row by row from the top left, so an item's index in the returned
// vector equals its piece id. Keep that order if the layout changes.
std::vector<UIView_WisdomProgressItem*> AddGridPieces(Node& grid, const ThemesHandler& themes, bool useBlueVersion) {
    constexpr int kColumns = UIView_WisdomProgressView::kColumns;
    // The centre of the grid counted in cells, which puts the whole block around the parent's
    // origin. Three columns and three rows would give (1, 1); an even count gives a half cell.
    const Vec2 middle = Vec2(kColumns - 1, UIView_WisdomProgressView::kRows - 1) / 2.0f;
    Node& pieces = grid.AddChild("Pieces", {0, 2}).SetLocalScale(kGridPiecesScale).SetLocalEuler(kPieceLean);
    pieces.Add<DepthSorter>();
    std::vector<UIView_WisdomProgressItem*> items;
    for (int id = 0; id < WisdomChallengeData::kPieceCount; ++id) {
        const Vec2 cell = Vec2(id % kColumns, id / kColumns) - middle;
        // Rows count downwards while y grows upwards, hence the minus. In a grid of three by
        // three, id 0 is cell (-1, -1) and lands at (-272, 362), the top left.
        Node& node = pieces.AddChild("Piece", Vec2(cell.x, -cell.y) * kGridPiecePitch);
        node.SetLocalScale(UIView_WisdomProgressItem::kRestScale);
        items.push_back(&node.Add<UIView_WisdomProgressItem>(themes, useBlueVersion));
    }
    return items;
}

// Lays three stars in a shallow arch whose size and spacing all follow from side, so one number
// rescales the group.
Node& AddRareStars(Node& parent, Vec2 position, float side) {
    Node& stars = parent.AddChild("Stars", position);
    // The middle star is added last, after both neighbours. With a side of 120 the outer stars are
    // 114 wide at x -120 and 120, lowered by 20, while the middle one is 144 wide at the origin.
    for (const float place : {-1.0f, 1.0f, 0.0f})
        AddIcon(stars, WisdomSprite("star"), {place * side, -std::abs(place) * side / 6},
                side * (1.2f - std::abs(place) / 4));
    return stars;
}

// Builds the slot among the top bar's progression views and hands it the level text, so the
// component can swap the two. The piece sits under a leaning parent, which keeps the tilt apart
// from the scale set on the piece itself.
UIView_WisdomTopBarSlot& AddTopBarSlot(const GameScreen& screen, const UIVIew_GameplayTopBar& topBar,
                                       const WisdomViewReferences& references) {
    Node& node = topBar.GetParts().progressionViews.AddChild("WisdomSlot");
    Image& background = AddPicture(node, WisdomSprite("slot"));
    // The background is transparent and the piece below inactive, so adding the slot changes
    // nothing on screen until the component shows them.
    background.color.a = 0;
    Node& lean = node.AddChild("Lean").SetLocalEuler(kPieceLean);
    lean.Add<DepthSorter>();
    Node& piece = lean.AddChild("Piece").SetLocalScale(kSlotPieceScale).SetActive(false);
    auto& slot = node.Add<UIView_WisdomTopBarSlot>(
        references.handler, references.boardManager,
        UIView_WisdomTopBarSlot::Parts{topBar.GetParts().levelTextView, background,
                                       piece.Add<UIView_WisdomProgressItem>(references.themesHandler, false)});
    // A reload of the top bar forces the check, unlike the slot's own board callback, which passes
    // false. The slot is also the subscriber, and the lambda refers to it.
    screen.board.OnReloadTopBar.Subscribe(slot, [&slot] { slot.CheckWisdomTileCollected(true); });
    return slot;
}

// The component lives on the stretched area, while the panel inside it and that panel's canvas
// group are passed on as the parts to show and fade.
UIView_DuplicateTileMessage& AddDuplicateNote(Node& messages) {
    Node& area = messages.AddChild("DuplicateNote").Stretch({30, 30, 30, 30});
    Node& view = AddPanel(area, PanelLook::Jade, {}, {520, 116});
    AddIcon(view, WisdomSprite("duplicates"), {-196, 4}, 92);
    AddLabel(view, "duplicate_piece_found", {42, 2}, {370, 76}, styles::Title(48));
    return area.Add<UIView_DuplicateTileMessage>(view, view.Add<CanvasGroup>());
}

/// Between the message's dimmer and the tile.
Node& AddPresentationFlare(Node& messages) {
    Node& flare = messages.AddChild("WisdomFlare").SetActive(false);
    // Shares the layer of the first piece's popup, with an order of 1 within it.
    flare.Add<Canvas>(Sorting{layers::kFader, 1});
    Node& rays = AddGlyph(flare, "rays", {}, 1400, palette::kHalo).GetNode();
    // A turn of -360 degrees ends where it began, so it has to be travelled as a full angle and
    // not by the shortest way. At 24 s a turn it moves 15 degrees a second, and linear easing
    // avoids a change of speed where the loop restarts.
    Tween::RotateBeyond360(rays, {0, 0, -360}, 24s).SetEase(Ease::Linear).SetLoops(kForever);
    AddParticles(flare, {}, Twinkles({900, 1000}, 14));
    return flare;
}

} // namespace

// Puts the pieces and the completed trophy into one panel and gives both to the progress view,
// which can then change from one to the other. Callers that need another size scale the parent,
// since the measures here are fixed.
UIView_WisdomProgressView& AddWisdomGrid(Node& parent, Vec2 position, const WisdomViewReferences& references,
                                         const UIView_WisdomProgressView::Options& options) {
    Node& grid = parent.AddChild("WisdomGrid", position);
    AddPanel(grid, PanelLook::Jade, {}, Vec2(kWisdomGridSide));
    auto pieces = AddGridPieces(grid, references.themesHandler, options.useBlueVersion);

    Node& completed = grid.AddChild("Completed", {}, Vec2(kGridTrophySide));
    // Clips the trophy alone. The glow and the particles are children of the completed node
    // instead, so the glow can spread to 1168, twice the trophy's side, without being cut.
    Node& mask = completed.AddChild("Mask", {}, Vec2(kGridTrophySide));
    mask.Add<RectMask>();
    Image& trophy = AddPicture(mask, {}, {}, Vec2(kGridTrophySide));
    Image& highlight = AddGlyph(completed, "glow", {}, 2 * kGridTrophySide, palette::kPaleGold);
    Node& trail = AddParticles(completed, {}, Twinkles(Vec2(kWisdomGridSide), 50)).GetNode();

    // The centre lies 12 below the panel's bottom edge: -620 / 2 - 12 = -322. A tag 56 high
    // therefore straddles that edge.
    Tag& timer = AddTag(grid, {0, -kWisdomGridSide / 2 - 12}, {.glyph = "icon_clock", .height = 56});
    timer.GetNode().SetActive(false).Add<UIText_WisdomTimer>(timer.GetLabel(), references.handler.Timer(),
                                                             references.localization);

    // The vector of pieces is moved into the parts, so it must not be used after this call.
    return grid.Add<UIView_WisdomProgressView>(
        UIView_WisdomProgressView::References{references.handler, references.themesHandler, references.boardManager},
        options,
        UIView_WisdomProgressView::Parts{std::move(pieces), trophy, completed, mask, trail, highlight,
                                         timer.GetNode()});
}

UIView_WisdomDuplicates& AddWisdomDuplicates(Node& parent, Vec2 position, float width, const char* heading,
                                             const WisdomChallengeHandler& handler) {
    constexpr float kChestSide = 140;
    // The bar gives up three quarters of the chest's width, and the chest covers the bar's end by
    // the last quarter. For a width of 540 the bar is 435 wide and centred at -52.5, from -270 to
    // 165, while the chest spans 130 to 270.
    const float barWidth = width - kChestSide * 0.75f;
    const float barX = (barWidth - width) / 2;
    Node& node = parent.AddChild("Duplicates", position);
    AddLabel(node, heading, {barX - 8, 40}, {barWidth - 30, 64}, styles::Title(46));
    ProgressBar& bar = AddProgressBar(node, {barX, -30}, {barWidth, 52}, BarColor::Amber);
    AddIcon(node, WisdomSprite("chest"), {(width - kChestSide) / 2, -14}, kChestSide);
    return node.Add<UIView_WisdomDuplicates>(handler, bar.GetLabel(), bar.GetNode().Add<UI_ProgressBarRect>(bar));
}

// Spreads the message over three places: the popup under the canvas, the flare and note under the
// screen's messages, and the slot in the top bar. The component itself sits on the messages node,
// outside the popup it controls through messageState.
UIView_WisdomTileCollectedMessage& BuildWisdomLevelViews(Node& canvas, const GameScreen& screen,
                                                         const UIVIew_GameplayTopBar& topBar, UIStateBase& messageState,
                                                         const WisdomViewReferences& references) {
    ScreenFrame popup = AddScreen(canvas, messageState, {.transition = InstantTransition(), .layer = layers::kFader});
    Node& content = popup.root.AddChild("Content").Stretch();
    AddDimmer(content, palette::kDimmer.WithAlpha(0.85f));
    Node& stage = AddStage(content);
    AddLabel(stage, "wisdom_first_piece", kFirstPieceNotePosition, {860, 220}, styles::Light(54));

    // Braced initializers run from top to bottom, so the order of the fields is also the order in
    // which the child nodes are created. Reordering them changes the order of siblings.
    auto& message = screen.messages.Add<UIView_WisdomTileCollectedMessage>(
        UIView_WisdomTileCollectedMessage::References{references.boardManager, references.handler, messageState},
        UIView_WisdomTileCollectedMessage::Parts{
            .canvasGroup = content.Add<CanvasGroup>(),
            .tileEndPosition = stage.AddChild("TileEnd", kPresentedPiecePosition).SetLocalScale(kPresentedPieceScale),
            .descriptionView = AddRibbon(stage, {}, {0, 720}),
            .descriptionStarsView = AddRareStars(stage, {0, 880}, 120),
            .tapToContinueView = AddLabel(stage, "tap_to_continue", {0, -800}, {860, 80}, styles::Title(52)),
            .flareView = AddPresentationFlare(screen.messages),
            .topBar = AddTopBarSlot(screen, topBar, references),
            .duplicateTileView = AddDuplicateNote(screen.messages),
        });
    // Stretched over the whole popup and added after the content, so a tap anywhere continues. The
    // back key below calls the same handler, which keeps both ways out alike.
    popup.root.AddChild("Continue")
        .Stretch()
        .Add<Button>(kNextControl)
        .OnClick.Subscribe(&message, &UIView_WisdomTileCollectedMessage::OnBackButtonClicked);
    popup.root.Add<BackKeyAction>([&message] { message.OnBackButtonClicked(); });
    popup.Finish();
    return message;
}

// The component goes on the place and not on the content, which starts inactive, so it can switch
// the content on and off without being switched off with it.
UIView_WisdomResultScreen& BuildWisdomResultBlock(Node& place, const WinPanels& panels,
                                                  const WisdomViewReferences& references) {
    Node& content = place.AddChild("Content").SetActive(false);
    // Wide enough to cover the stage from wherever the block is.
    Image& overlay = content.AddChild("Overlay", {}, {2400, 4800}).Add<Image>(Sprite(), palette::kDimmer.WithAlpha(0));
    // Takes the same column as the description and stars below, 540 wide around x 190, so the two
    // are alternatives and not meant to be shown together.
    UIView_WisdomDuplicates& duplicates =
        AddWisdomDuplicates(content, {190, 0}, 540, "duplicate_piece_found", references.handler);
    Label& description = AddLabel(content, {}, {190, -24}, {540, 170}, styles::Light(64));
    Node& stars = AddRareStars(content, {190, 96}, 72);
    // The grid is built at its full 620 and this parent brings it down to 620 * 0.72 = 446.4.
    Node& holder = content.AddChild("Grid", {-290, 0}).SetLocalScale(kResultGridFit);
    return place.Add<UIView_WisdomResultScreen>(
        references.handler, panels,
        UIView_WisdomResultScreen::Parts{
            .content = content,
            .overlayView = overlay,
            .progressView = AddWisdomGrid(holder, {}, references, {}),
            .descriptionView = description,
            .descriptionStarsView = stars,
            .duplicateFoundView = duplicates,
            .duplicateShinyView = AddParticles(duplicates.GetNode(), {0, -30}, SparkleBurst(260, 16)),
        });
}

} // namespace zolvane
