/*
 * Builds the home screen's tree and wires it to the states and handlers in `References`. A `Frame`
 * makes the stage, landscape, title and controls; the private constructor then fills the controls
 * and adds the initializer, the portal and the play button. `AddEntry` and `AddCollectionButton`
 * extend the finished screen. Views given to the intro animation pop in by order of registration,
 * while `Rank` settles where an entry sits in its column.
 */
#include "shell/home/HomeScreen.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/StackLayout.h"
#include "framework/look/Pictures.h"
#include "framework/look/Screens.h"
#include "framework/ui/BackKey.h"
#include "shell/helpers/UI_GraphicRaycaster_Enabler.h"
#include "shell/home/UIAnimation_HomeScreen.h"
#include "shell/home/UIAnimation_PortalTransition.h"

namespace zolvane {
namespace {

constexpr Vec2 kHomeTitlePosition{0, 770};
constexpr Vec2 kHomeGardenPosition{0, -745};
/// The play and garden buttons stay below this, clear of the crane.
constexpr Vec2 kHomePlayAreaLimit{0, -650};
constexpr Vec2 kHomePlayPosition{0, -962};

/// From the top and the sides of the controls' frame to the middle of the corner buttons.
constexpr Vec2 kHomeCornerInset{kCanvasWidth / 2 - kTopRightButton.x, kCanvasHeight / 2 - kTopRightButton.y};
constexpr float kHomeTopButtonGap = 30;

constexpr float kHomeColumnInset = 120;
/// Hangs from the top edge of its first button.
constexpr float kHomeColumnTop = 550;
constexpr float kHomeColumnGap = 113;

/// Keeps the controls at the window's edges, but in a very wide one within easy reach of each other.
class ControlsFrame final : public Layout {
public:
    using Layout::Layout;

private:
    static constexpr float kMaxWidth = 1760;

    void OnEnable() override { Arrange(); }
    // A window 2400 wide gives a frame of 1760, and one 1080 wide keeps its 1080. The height
    // follows the window.
    void Arrange() override {
        const Vec2 window = GetNode().GetScene().GetScreen().CanvasSize();
        GetNode().SetSize({std::min(window.x, kMaxWidth), window.y});
    }
};

/// Where a button belongs among its siblings, whichever was added first.
class Rank final : public Component {
public:
    // The index is the number of siblings with a lower rank. If ranks 0 and 2 are in the column, a
    // new 1 counts one of them and lands between the two. Siblings without a `Rank` are not
    // counted. The node must already have its parent.
    Rank(Node& node, int rank) : Component(node), _rank(rank) {
        node.SetSiblingIndex(std::ranges::count_if(node.Parent()->Children(), [rank](const auto& sibling) {
            const Rank* other = sibling->template Find<Rank>();
            return other && other->_rank < rank;
        }));
    }

private:
    int _rank;
};

Node& AddHomeControls(Node& stage) {
    Node& controls = stage.AddChild("Controls");
    controls.Add<ControlsFrame>();
    controls.Add<UI_GraphicRaycaster_Enabler>(controls.Add<Canvas>());
    return controls;
}

// `x` is positive on the left side and negative on the right, so both columns sit the same
// distance inside the frame.
Node& AddHomeColumn(Node& controls, float x, const Anchors& side) {
    Node& column = controls.AddChild("Column", {x, kHomeColumnTop}, {}, side);
    column.Add<StackLayout>(StackOptions{.spacing = kHomeColumnGap, .alignment = {0.5f, 1}});
    return column;
}

// The row is placed by its right edge, not by a button's middle, hence the half diameter. With a
// diameter of 120 and an inset of 100, x is -40, which puts the last button's middle 100 from the
// side.
Node& AddTopRightButtons(Node& topBar) {
    Node& row = topBar.AddChild("Right", {kRoundButtonDiameter / 2 - kHomeCornerInset.x, 0}, {}, Anchors::Right());
    row.Add<StackLayout>(StackOptions{.axis = Axis::Horizontal, .spacing = kHomeTopButtonGap, .alignment = {1, 0.5f}});
    return row;
}

// The handler keeps a reference to `state`, which must therefore outlive the subscription. The
// control's name also picks the glyph: "themes" gives "icon_themes".
void AddStateButton(Node& parent, const std::string& control, UIStateBase& state) {
    AddRoundButton(parent, control, {}, {.glyph = "icon_" + control}).OnClick.Subscribe(parent, [&state] {
        state.Activate();
    });
}

} // namespace

/// What is built first, back to front.
struct HomeScreen::Frame {
    Frame(Node& canvas, UIStateBase& state) : screen(AddScreen(canvas, state)) {}

    // Members are initialized in the order of declaration, and the ones below read `screen` or
    // `controls`, so those two must stay ahead of their users.
    ScreenFrame screen;
    Landscape landscape = BuildLandscape(screen.stage, UIAnimation_HomeScreen::DelayBetweenWinds);
    Node& title = AddPicture(screen.stage, HomeSprite("title"), kHomeTitlePosition).GetNode();
    Node& controls = AddHomeControls(screen.stage);
    Node& playArea = controls.AddChild("PlayButtons");
};

// Delegating lets the frame exist before the reference members, which have to be bound to parts of
// it at once.
HomeScreen::HomeScreen(Node& canvas, const References& references)
    : HomeScreen(Frame(canvas, references.initializer.mainState), references) {}

// The header's order of declaration decides the order of building here: `_topBar` has to come
// before `_topRightButtons`, which goes inside it, and before `_animation`, which records its
// position.
HomeScreen::HomeScreen(Frame frame, const References& references)
    : root(frame.screen.root), garden(frame.playArea.AddChild("Garden", kHomeGardenPosition, kGardenSize)),
      _topBar(frame.controls.AddChild("TopBar", {0, -kHomeCornerInset.y}, {}, Anchors::TopEdge())),
      _topRightButtons(AddTopRightButtons(_topBar)),
      _leftColumn(AddHomeColumn(frame.controls, kHomeColumnInset, Anchors::Left())),
      _rightColumn(AddHomeColumn(frame.controls, -kHomeColumnInset, Anchors::Right())),
      _animation(
          root.AddChild("Intro").Add<UIAnimation_HomeScreen>(frame.landscape, _topBar, references.play.inputsHandler)) {
    root.Add<HitArea>();
    AddStateButton(_topBar.AddChild("Left", {kHomeCornerInset.x, 0}, {}, Anchors::Left()), "settings",
                   references.settingsState);
    AddStateButton(_topRightButtons, "themes", references.themesState);
    // The "Top" marker lies at -745 + 150 / 2 = -670, the garden's upper edge. As a child of the
    // play area it moves along with it, while the limit belongs to the controls and stays where it
    // is.
    const MainStateInitializer::Parts parts{
        .topBarButtons = _topBar,
        .playButtonsArea = frame.playArea,
        .playButtonsTopView = frame.playArea.AddChild("Top", kHomeGardenPosition + Vec2(0, kGardenSize.y / 2)),
        .playButtonsTopLimitView = frame.controls.AddChild("PlayLimit", kHomePlayAreaLimit)};
    frame.screen.stage.Add<MainStateInitializer>(parts, references.initializer);

    auto& quit = root.Add<UIButton_ApplicationQuit>(references.quit);
    // The back key runs the quit button's own click handler, so the two cannot drift apart.
    root.Add<BackKeyAction>([&quit] { quit.OnButtonClick(); });

    UIAnimation_PortalTransition& portal = BuildPortal(frame.screen.Finish(), references.gameScreen);
    Node& play = AddPlayButton(frame.playArea, kHomePlayPosition, portal, references.play);
    // This is the order of popping in: title, play button, crane, garden. Entries follow in the
    // order that they are added, whatever their rank.
    for (Node* view : {&frame.title, &play, &frame.landscape.crane, &garden})
        _animation.AddAnimatableView(*view);
}

// Values below `Adventure` go left and the others right, and the same value serves as the rank, so
// reordering `HomeEntry` moves buttons.
EntryButton& HomeScreen::AddEntry(HomeEntry entry, std::string control, const Sprite& icon, Wording name) {
    Node& column = entry < HomeEntry::Adventure ? _leftColumn : _rightColumn;
    EntryButton& button = AddEntryButton(column, std::move(control), {}, icon, std::move(name));
    // Added once the button is in its column, because `Rank` looks at the siblings when it is
    // constructed.
    button.GetNode().Add<Rank>(static_cast<int>(entry));
    _animation.AddAnimatableView(button.GetNode());
    return button;
}

// It is not registered with the animation, since it slides in with the top bar that holds its row.
RoundButton& HomeScreen::AddCollectionButton() {
    return AddRoundButton(_topRightButtons, "collection", {}, {.glyph = "icon_collection"});
}

} // namespace zolvane
