/*
 * Assembles the popup from its layout, its behaviour and the events between them. The power-up
 * buttons are attached before the behaviour is made, the click handlers after it, since they need
 * it as their target. The pack of shuffles is added by a separate call on the finished popup.
 */
#include "gameplay/nomoves/NoMovesScreen.h"

#include "framework/look/Pictures.h"
#include "framework/ui/BackKey.h"
#include "framework/ui/UISystem.h"
#include "gameplay/powerups/buttons/PowerUpButtons.h"
#include "shell/purchases/UI_IAPPowerUp_Zolvane.h"

namespace zolvane {

UIBehaviour_NoMoves& BuildNoMovesScreen(Node& canvas, UIStatePopup& state, PowerUpButtons& powerUpButtons,
                                        const UIBehaviour_NoMoves::References& references) {
    ScreenFrame screen =
        AddScreen(canvas, state, {.dimmed = true, .transition = FadeTransition(250ms), .layer = layers::kPopups});
    const NoMovesLayout layout(screen.stage);

    const auto offer = [&](NoMovesOffer which, PowerUps powerUp, std::string placement) {
        // Using the power-up also takes the popup away, by a step back in the UI system.
        powerUpButtons.AttachToPopup(layout.offers.at(which).button, powerUp, std::move(placement), state)
            .OnUsedEvent.Subscribe(&state.GetSystem(), &UISystem::OnBack);
    };
    offer(NoMovesOffer::Shuffle, PowerUps::Shuffle, "no_moves_shuffle");
    offer(NoMovesOffer::ShuffleRemoveIce, PowerUps::Shuffle, "no_moves_shuffle_remove_ice");
    offer(NoMovesOffer::Wand, PowerUps::Bomb, "no_moves_bomb");

    auto& noMoves = screen.Finish<UIBehaviour_NoMoves>(layout, references);
    layout.restartButton.OnClick.Subscribe(&noMoves, &UIBehaviour_NoMoves::OnRestartGameButtonClicked);
    layout.panel.close.OnClick.Subscribe(&noMoves, &UIBehaviour_NoMoves::OnCloseButtonClicked);
    layout.continueButton.OnClick.Subscribe(&noMoves, &UIBehaviour_NoMoves::OnContinueButtonClicked);
    // The handler does nothing while the popup stands over a stuck board, so the back key cannot
    // dismiss it then.
    screen.root.Add<BackKeyAction>([&noMoves] { noMoves.OnContinueButtonClicked(); });
    return noMoves;
}

void AddShufflesPack(UIBehaviour_NoMoves& noMoves, IAP_PowerUpConfigurable& pack, const IntVariable& playerLevel,
                     const IngameLoadingEvents& loading) {
    const PackCard card =
        AddPackCard(noMoves.Layout().buyShufflesView, "buy_shuffles", {}, CommonSprite("icon_shuffle"), true);
    // The popup keeps a pointer to this seller and asks it whether the pack is on sale, so it has
    // to be set before a shuffle is offered with none in stock.
    noMoves.SetShufflesSeller(card.node.Add<UI_IAPPowerUp_Zolvane>(card, pack, playerLevel, loading));
}

} // namespace zolvane
