#pragma once

#include "framework/ui/UIBehaviour.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class Image;
class Label;
class UIAnimation_WisdomChallengeTransition;
class WisdomChallengeHandler;

/// A completed event's trophy and story. Setting the id variable opens it.
class UIBehaviour_WisdomChallengeCollectionInfo final : public UIBehaviour {
public:
    struct Parts {
        Label& titleView;
        Label& descriptionView;
        Image& iconView;
        CanvasGroup& mainAreaCanvasGroup;
    };

    UIBehaviour_WisdomChallengeCollectionInfo(Node& node, ScreenSetup setup, const WisdomChallengeHandler& handler,
                                              StringVariable& idVariable, const Parts& parts);

    void TryShowPopup();
    void ReloadView();
    /// Hides the main area, for a transition to fade it in.
    void OnWisdomTransition();
    void OnBackButtonClicked();

    const std::string& EventId() const { return _idVariable.Value(); }
    Image& Trophy() const { return _parts.iconView; }
    CanvasGroup& MainArea() const { return _parts.mainAreaCanvasGroup; }

    /// Flies the trophy back when the popup is closed.
    UIAnimation_WisdomChallengeTransition* HideTransition = nullptr;

protected:
    void ActivateContent() override;
    void DeactivateContent() override;

private:
    const WisdomChallengeHandler& _handler;
    StringVariable& _idVariable;
    Parts _parts;
    bool _wisdomTransition = false;
};

} // namespace zolvane
