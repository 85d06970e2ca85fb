/*
 * Builds the power-up buttons for the bar, the tank and the popups, and the layer of effects over
 * the board. The constructor makes the effects first, hands them to the handler and then adds the
 * buttons, as the shuffle buttons need them. Each button goes through Attach, which picks its
 * sound, usage counter and behaviour. Buttons of the game screen also get a call to action, while
 * those of popups get only the behaviour.
 */
#include "gameplay/powerups/buttons/PowerUpButtons.h"

#include "engine/scene/Canvas.h"
#include "engine/ui/StackLayout.h"
#include "framework/look/Buttons.h"
#include "framework/look/Layers.h"
#include "framework/look/Pictures.h"
#include "gameplay/powerups/PowerUpsHandler.h"
#include "gameplay/powerups/buttons/PowerUpShine.h"
#include "gameplay/powerups/effects/PowerUpEffects.h"
#include "gameplay/screen/GameScreen.h"
#include "gameplay/tank/UIView_Tank.h"

namespace zolvane {

namespace {

// The extra slot is left out because its button sits on the tank.
constexpr std::array kBarPowerUps{PowerUps::Shuffle, PowerUps::Hint, PowerUps::Undo, PowerUps::Bomb};
constexpr Vec2 kBarButtonSize{176, 176};
// Four buttons of 176 and three gaps of 60 make a row 884 wide.
constexpr float kBarSpacing = 60;
constexpr Vec2 kBarBadgeOffset{-24, -18};
/// It stays within the tray's end.
constexpr Vec2 kExtraSlotBadgeOffset{-30, 4};
constexpr float kExtraSlotBadgeScale = 0.8f;
/// The middle of the board.
constexpr Vec2 kEffectsPosition{0, 196};

std::string UseSoundOf(PowerUps powerUp) {
    // Hint and undo have sounds of their own, named by their keys, and the others share one.
    return powerUp == PowerUps::Hint || powerUp == PowerUps::Undo ? std::string(KeyOf(powerUp)) : "power_up";
}

PowerUpEffects& AddEffects(Node& stage) {
    Node& node = stage.AddChild("PowerUpEffects", kEffectsPosition);
    // A canvas of its own lets the effects be sorted into the foreground layer, whatever their
    // place in the tree.
    node.Add<Canvas>(Sorting{layers::kForeground});
    return node.Add<PowerUpEffects>();
}

} // namespace

std::string PowerUpIconName(PowerUps powerUp) {
    return "icon_" + std::string(KeyOf(powerUp));
}

// The effects node is created in the initializer list, since the reference must be bound before
// the body passes it on.
PowerUpButtons::PowerUpButtons(const GameScreen& screen, References references)
    : _references(std::move(references)), _effects(AddEffects(screen.stage)) {
    _references.button.powerUpsHandler.SetEffects(_effects);
    Node& bar = screen.powerUpsBar.AddChild("Buttons").Stretch();
    bar.Add<StackLayout>(StackOptions{.axis = Axis::Horizontal, .spacing = kBarSpacing});
    for (const PowerUps powerUp : kBarPowerUps)
        AddToBar(bar, powerUp);
    AddExtraSlot(screen.tank.ExtraSlotButton());
}

void PowerUpButtons::AddToBar(Node& bar, PowerUps powerUp) const {
    GameButton& button = AddButton(bar, std::string(KeyOf(powerUp)), {}, kBarButtonSize);
    // The base goes in first, so that the icon is drawn over it.
    AddPicture(button.Face(), LoadSprite("ui/gameplay", "power_up_base"));
    AddPicture(button.Face(), CommonSprite(PowerUpIconName(powerUp)));
    button.GetBadge().GetNode().SetAnchoredPosition(kBarBadgeOffset);
    AttachToGameScreen(button, powerUp);
}

void PowerUpButtons::AddExtraSlot(Node& place) const {
    RoundButton& button = AddRoundButton(place, std::string(KeyOf(PowerUps::Extra_Slot)), {}, {.glyph = "icon_plus"});
    button.GetBadge().GetNode().SetAnchoredPosition(kExtraSlotBadgeOffset).SetLocalScale(kExtraSlotBadgeScale);
    AttachToGameScreen(button, PowerUps::Extra_Slot);
}

void PowerUpButtons::AttachToGameScreen(GameButton& button, PowerUps powerUp) const {
    // The behaviour comes before the call to action, which borrows its shine. The extra-slot
    // button is the one that opts out of reordering, as it stands alone outside the bar.
    const UIButton_PowerUp& behaviour = Attach(button, {.powerUp = powerUp,
                                                        .placement = std::string(KeyOf(powerUp)),
                                                        .reorderTransform = powerUp != PowerUps::Extra_Slot,
                                                        .usageState = &_references.callToAction.gameState});
    button.GetNode().Add<UIView_PowerUpCallToAction>(powerUp, button.Face(), behaviour.Shine(),
                                                     *_references.usageCounters.at(powerUp), _references.callToAction);
}

// The state is passed on by address, so it must outlive the button.
UIButton_PowerUp& PowerUpButtons::AttachToPopup(GameButton& button, PowerUps powerUp, std::string placement,
                                                const UIStateBase& state) const {
    return Attach(button, {.powerUp = powerUp,
                           .placement = std::move(placement),
                           .reorderTransform = false,
                           .inGameplay = false,
                           .usageState = &state});
}

UIButton_PowerUp& PowerUpButtons::Attach(GameButton& button, UIButton_PowerUp::Settings settings) const {
    settings.sound = UseSoundOf(settings.powerUp);
    // The lookup throws if the power-up has no counter, so the map must cover each one that gets a
    // button.
    settings.powerUpUsageCounterVariable = _references.usageCounters.at(settings.powerUp);
    Node& node = button.GetNode();
    PowerUpShine& shine = AddPowerUpShine(node);
    // Only the shuffle needs a special behaviour. In play it gets the plain shuffle button, and in
    // a popup the one with undos, which also needs the board manager and the input handler.
    if (settings.powerUp != PowerUps::Shuffle)
        return node.Add<UIButton_PowerUp>(button, shine, _references.button, settings);
    if (settings.inGameplay)
        return node.Add<UIButton_ShufflePowerUp>(button, shine, _references.button, settings, _effects);
    return node.Add<UIButton_ShuffleWithUndosPowerup>(button, shine, _references.button, settings, _effects,
                                                      _references.callToAction.boardManager, _references.inputsHandler);
}

} // namespace zolvane
