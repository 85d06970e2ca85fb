/*
 * Declares the component that draws attention to one power-up button while the player is idle. It
 * animates the button's face and light, which belong to others, and keeps its timing in a single
 * cancellable task.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "framework/config/CallToActionData.h"
#include "framework/config/PowerUps.h"
#include "framework/events/Events.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class BoardManager;
class PowerUpShine;
class PowerUpsHandler;
class UIStateBase;

/// Makes a power-up button pulse when the player has done nothing for a while.
class UIView_PowerUpCallToAction final : public UIBehaviour_Component {
public:
    // Holds references, not copies, so everything named here must outlive the component.
    struct References {
        UIStateBase& gameState;
        PowerUpsHandler& powerUpsHandler;
        BoardManager& boardManager;
        const IntVariable& selectedTileIdVariable;
        const CallToActionDataVariable_Configurable& callToActionConfig;
        SimpleEvent& onGameplayReadyEvent;
    };

    UIView_PowerUpCallToAction(Node& node, PowerUps powerUp, Node& contentView, PowerUpShine& shineView,
                               const IntVariable& powerUpUsageCounterVariable, const References& references);

    void Deactivated() override;

private:
    void SetupCallToAction();
    void OnPowerUpUsedEvent(PowerUps powerUp);
    Task<> CallAfter(Seconds delay);
    void ShowCallToAction();

    PowerUps _powerUp;
    Node& _contentView;
    PowerUpShine& _shineView;
    const IntVariable& _powerUpUsageCounterVariable;
    References _references;
    // Where the face rests, read at construction, so the component must be built before anything
    // moves the face.
    Vec3 _startingPosition;
    // The wait and the pulses after it. Empty or cancelled when no call is due.
    Task<> _pendingCall;
};

} // namespace zolvane
