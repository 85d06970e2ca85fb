#pragma once

#include "framework/look/Screens.h"

#include <map>

namespace zolvane {

class CanvasGroup;

/// The power-up that the popup offers as the way on.
enum class NoMovesOffer { None, Shuffle, ShuffleRemoveIce, Wand };

/// One form of the no-moves popup.
struct NoMovesForm {
    Wording title;
    /// Shown at its own size, which with a description may be up to 740 x 410.
    Sprite picture;
    /// Empty for none.
    Wording description;
    NoMovesOffer offer = NoMovesOffer::None;
    Wording restartText;
    /// The board can still be played: a continue button takes the place of the offer and the close button.
    bool canContinue = false;
    /// The pack of shuffles shows below the offer, which takes the description's place.
    bool sellsShuffles = false;
};

/// The widgets of the no-moves popup. It knows where each goes in any form, and nothing of what they do.
struct NoMovesLayout {
    /// A power-up button switches its own node on and off, so the popup does the same with the holder.
    struct OfferButton {
        Node& holder;
        PillButton& button;
    };

    explicit NoMovesLayout(Node& stage);

    /// The panel grows and shrinks to hold it.
    void Show(const NoMovesForm& form) const;

    Sprite iconSmall;
    Sprite iconLarge;
    Sprite riverRaceIcon;

    PopupPanel panel;
    CanvasGroup& canvasGroup;
    /// Hangs from the panel's top edge, and holds all but the restart button, which stands on its bottom edge.
    Node& content;
    Image& iconView;
    Label& descriptionView;
    std::map<NoMovesOffer, OfferButton> offers;
    PillButton& continueButton;
    /// Holds the pack of shuffles.
    Node& buyShufflesView;
    PillButton& restartButton;
};

} // namespace zolvane
