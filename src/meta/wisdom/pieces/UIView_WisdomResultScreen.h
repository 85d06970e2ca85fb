#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "meta/wisdom/WisdomChallengeData.h"
#include "shell/win/WinPanels.h"

namespace zolvane {

class Image;
class Label;
class ParticleEmitter;
class UIView_WisdomDuplicates;
class UIView_WisdomProgressView;
class WisdomChallengeHandler;

/// The win screen's block for the piece that the level carried.
class UIView_WisdomResultScreen final : public Component, public IWinWisdomPanel {
public:
    struct Parts {
        Node& content;
        Image& overlayView;
        UIView_WisdomProgressView& progressView;
        Label& descriptionView;
        Node& descriptionStarsView;
        UIView_WisdomDuplicates& duplicateFoundView;
        ParticleEmitter& duplicateShinyView;
    };

    UIView_WisdomResultScreen(Node& node, WisdomChallengeHandler& handler, const WinPanels& panels, const Parts& parts)
        : Component(node), _handler(handler), _panels(panels), _parts(parts) {}

    Outcome OnGameCompleted() override;
    void Hide() override;
    void Show(bool skipAnimations) override;
    void TryClaimDuplicateRewards() override;
    Task<> AnimateWisdomCompleted() override;
    void OnChallengeCompleted() override { OnCollectionDue.Invoke(_eventId); }

    /// With the id of the event that the win completed.
    Signal<const std::string&> OnCollectionDue;

private:
    void ShowDescription(bool skip);
    static void AnimateView(Node& view, float scale, bool immediately);
    Task<> ShowDuplicatesProgress(bool skip);
    bool IsCompact() const;

    WisdomChallengeHandler& _handler;
    const WinPanels& _panels;
    Parts _parts;
    /// As they were when the piece was credited.
    WisdomPiece _piece;
    std::string _eventId;
    /// The duplicates found since the last chest, this piece included.
    int _duplicatesReached = 0;
};

} // namespace zolvane
