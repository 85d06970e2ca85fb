#pragma once

#include "framework/ui/UIBehaviour.h"

#include <functional>
#include <string>

namespace zolvane {

class InputsHandler;
class ScrollView;
class UIAnimation_WisdomChallengeTransition;
class UIView_WisdomCollectionItem;
class WisdomChallengeHandler;

/// Every event with its trophy. It also celebrates the win that completes one.
class UIBehaviour_WisdomChallengeCollection final : public UIBehaviour {
public:
    struct References {
        WisdomChallengeHandler& handler;
        InputsHandler& inputsHandler;
        std::function<void()> playLevel;
    };

    struct Parts {
        std::function<UIView_WisdomCollectionItem&(Node& container)> itemTemplate;
        ScrollView& scrollRect;
        CanvasGroup& canvasGroup;
        Node& buttonView;
        Node& buttonLightView;
        /// The bar that leads to the other collections.
        Node& navigationView;
        UIAnimation_WisdomChallengeTransition& challengeTransition;
    };

    UIBehaviour_WisdomChallengeCollection(Node& node, ScreenSetup setup, References references, Parts parts)
        : UIBehaviour(node, std::move(setup)), _references(std::move(references)), _parts(std::move(parts)) {}

    /// Null for an event that is not listed.
    UIView_WisdomCollectionItem* GetCollectionItem(const std::string& id) const;
    Task<> OnChallengeCompleted(std::string id);
    void OnPlayButtonClicked();

protected:
    void ActivateContent() override;
    void DeactivateContent() override;

private:
    void Initialize();
    void AddItem(const std::string& id);
    void StartButtonPulse();

    References _references;
    Parts _parts;
    std::vector<UIView_WisdomCollectionItem*> _items;
    /// The win screen is waiting beneath, and every way out leads back to it.
    bool _coversWinScreen = false;
};

} // namespace zolvane
