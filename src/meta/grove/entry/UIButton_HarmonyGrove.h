/*
 * Declares the home screen's garden button: a component that is given its services in References
 * and its views in Parts, and keeps both for as long as it lives. ReloadView writes the garden's
 * state into the parts, and OnButtonClicked acts on that same state.
 */
#pragma once

#include "engine/core/Math.h"
#include "framework/attribution/AttributionData.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class Condition_IsFirstGame;
class HapticSystem;
class HarmonyGroveHandler;
class Label;
class ProgressBar;

/// The home screen's way into the garden.
class UIButton_HarmonyGrove final : public UIBehaviour_Component {
public:
    // The struct is copied but its members are references, so what they name must outlive the
    // button.
    struct References {
        const HapticSystem& hapticSystem;
        HarmonyGroveHandler& harmonyGroveHandler;
        const IntVariable& playerLevelVariable;
        const Condition_IsFirstGame& conditionIsFirstGame;
        const AttributionDataVariable& attributionDataVariable;
    };

    struct Parts {
        /// It holds the completion.
        Node& harmonyUnlockedView;
        Node& harmonyLockedView;
        Label& lockedTitleTextView;
        Label& titleTextView;
        Label& completionTextView;
        ProgressBar& completionBarView;
    };

    UIButton_HarmonyGrove(Node& node, const References& references, const Parts& parts);

    void Activated() override;
    void Deactivated() override;

    void OnButtonClicked();

private:
    bool IsUnlocked() const;
    void ReloadView();
    void StopShaking();

    References _references;
    Parts _parts;
    // Read once at construction, so the node must be in its place by then; StopShaking returns it
    // there.
    const Vec3 _originalPosition;
};

/// The "grove" control. It fills `place`.
void AddHarmonyGroveButton(Node& place, const UIButton_HarmonyGrove::References& references);

} // namespace zolvane
