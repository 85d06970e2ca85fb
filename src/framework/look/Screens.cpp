/*
 * Builds the node trees that screens and popups start from. AddPopup calls AddScreen for the root,
 * the dimmer and the stage, then puts the panel from AddPopupPanel on that stage. The frames
 * returned hold references into the tree, together with the setup that `Finish` moves into the
 * behaviour, so a frame is finished once, after its widgets are added.
 */
#include "framework/look/Screens.h"

#include "engine/scene/Canvas.h"
#include "engine/ui/Layout.h"
#include "framework/look/Pictures.h"
#include "framework/look/PopIn.h"
#include "framework/ui/BackKey.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/ui/UISystem.h"

namespace zolvane {
namespace {

constexpr float kFrameShadowMargin = 48;
constexpr Vec2 kPlaqueSize{708, 196};
constexpr Vec2 kTitleBox{500, 116};

class PopupSounds final : public UIBehaviour_Component {
public:
    using UIBehaviour_Component::UIBehaviour_Component;

    void Activated() override {
        UIBehaviour_Component::Activated();
        PlaySound("popup_open");
    }

    void Deactivated() override {
        UIBehaviour_Component::Deactivated();
        PlaySound("popup_close");
    }
};

} // namespace

ScreenFrame AddScreen(Node& parent, UIStateBase& state, const ScreenOptions& options) {
    // Asleep from the start, so that no widget comes alive while the screen is being built.
    Node& root = parent.AddChild(state.Name()).Stretch().SetActive(false);
    root.Add<Canvas>(Sorting{options.layer});
    // Cover and dimmer are independent options. Either is added before the stage that will hold
    // the content.
    if (options.background)
        AddCoverBackground(root, options.background).GetNode().Add<HitArea>();
    if (options.dimmed)
        AddDimmer(root);
    Node& stage = AddStage(root);
    return {root, stage, {.activeStates = {&state}, .transition = options.transition, .content = &stage}};
}

PopupFrame AddPopup(Node& parent, UIStatePopup& state, const PopupOptions& options) {
    const ScreenFrame screen =
        AddScreen(parent, state, {.dimmed = true, .transition = PopTransition(), .layer = layers::kPopups});
    screen.root.Add<PopupSounds>();
    const PopupPanel panel = AddPopupPanel(screen.stage, options);
    // Wired here and not in AddPopupPanel, which has no state to take the system from. A `Custom`
    // button shows but has no listener until the builder subscribes one.
    if (options.close == CloseButton::GoesBack)
        panel.close.OnClick.Subscribe(&state.GetSystem(), &UISystem::OnBack);
    return {screen, panel};
}

PopupPanel AddPopupPanel(Node& parent, const PopupOptions& options) {
    Node& body = parent.AddChild("Popup", {}, options.size);
    AddBacking(body, CommonSprite("popup_frame"), kFrameShadowMargin);

    Node& ornaments = body.AddChild("Ornaments").Stretch();
    // The body may be given a layout of its own, as the generic popup does. The ornaments are
    // placed by their anchors and must not be stacked with the content.
    ornaments.Add<IgnoreLayout>();
    Node& plaque = ornaments.AddChild("Plaque", {0, -8}, kPlaqueSize, Anchors::Top());
    AddBacking(plaque, CommonSprite("popup_plaque"));
    Label& title = AddLabel(plaque, options.title, {0, 3}, kTitleBox, styles::Title());
    Node& blossom = ornaments.AddChild("Blossom", {40, -10}, {}, Anchors::TopLeft());
    AddPicture(blossom, CommonSprite("ornament_blossom"));
    blossom.Add<PopIn>();

    RoundButton& close = AddRoundButton(ornaments.AddChild("Corner", {-24, -25}, {}, Anchors::TopRight()),
                                        kCloseControl, {}, {.glyph = "icon_close", .color = ButtonColor::Vermilion});
    // The button is made even for `None`, because `PopupPanel::close` is a reference and needs
    // something to refer to.
    close.GetNode().SetActive(options.close != CloseButton::None);
    return {body, title, close};
}

} // namespace zolvane
