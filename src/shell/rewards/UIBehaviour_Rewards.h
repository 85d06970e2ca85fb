#pragma once

#include "engine/render/Sprite.h"
#include "framework/audio/AudioData.h"
#include "framework/config/DelayNoAdOptionData.h"
#include "framework/ui/UIBehaviour.h"
#include "shell/rewards/PendingReward.h"

namespace zolvane {

class AdsDisplayHandler;
class AnalyticsHandler;
class Image;
class InputsHandler;
class Label;
class ParticleEmitter;
class RewardsHandler;
class UIView_RewardItem;

/// Opens the pending reward before the player's eyes, and lets them claim it as it is or multiplied for an ad.
class UIBehaviour_Rewards final : public UIBehaviour {
public:
    /// What the features that are built later know. Their wiring fills these in.
    struct Peers {
        /// In the active race, from 1.
        std::function<int()> riverRacePosition = [] { return 1; };
        /// Whether the grove's next reward comes without the offer to multiply it.
        std::function<bool()> isGroveRewardClaimOnly = [] { return false; };
    };

    struct References {
        RewardsHandler& rewardsHandler;
        AdsDisplayHandler& adsDisplayHandler;
        InputsHandler& inputsHandler;
        AnalyticsHandler& analyticsHandler;
        const DelayNoAdOptionDataVariable_Configurable& delayNoAdOptionConfig;
        const Peers& peers;
    };

    struct Frames {
        std::vector<Sprite> giftFrames;
        std::vector<Sprite> chestFrames;
        std::vector<Sprite> levelChestFrames;
        /// By position.
        std::vector<Sprite> riverRaceTrophies;
    };

    struct RiverRaceParts {
        Node& elements;
        Label& titleView;
        Label& descriptionView;
        /// Round the trophy, for as long as it is on show.
        Node& lights;
        ParticleEmitter& confetti;
    };

    struct Parts {
        Frames frames;
        Image& backgroundView;
        Image& giftView;
        const Node& giftStartPointView;
        Label& headerView;
        Node& rewardsContainer;
        std::vector<UIView_RewardItem*> rewardViews;
        Node& buttonsContainer;
        Node& doubleAndClaimView;
        Node& claimOnlyView;
        Node& doubleRewardsView;
        Label& doubleTextView;
        CanvasGroup& claimRewardsCanvasGroup;
        RiverRaceParts riverRace;
    };

    UIBehaviour_Rewards(Node& node, ScreenSetup setup, const References& references, Parts parts);

    void ClaimRewardsClicked();
    void DoubleRewardsClicked();
    /// The back key is the plain claim, once that is on offer.
    void OnBackKey();

private:
    void ActivateContent() override;
    void DeactivateContent() override;

    // Opening: UIBehaviour_Rewards.cpp
    void Show();
    void ReloadTexts();
    void ReloadRiverRaceTexts();
    void InitializeView();
    std::vector<Sprite> ViewFrames() const;
    Task<> AnimateShow();
    Task<> PresentGift();
    Task<> RevealRewards();
    Task<> OfferButtons();

    // Claiming: UIBehaviour_RewardsClaim.cpp
    std::string MultiplierPrefix() const;
    /// Of the multiplied grant.
    std::string MultipliedSource() const;
    void OnAdRewarded();
    Task<> AnimateMultiplied();
    void PutButtonsAway();
    Task<> AnimateClaimed();

    bool IsRiverRace() const { return _rewardViewType == RewardViewType::RiverRace; }
    bool IsGroveReward() const { return _placement == "harmony_grove_rewards"; }

    References _references;
    Parts _parts;
    AudioData _receiveRewardAudioData{"reward_receive"};

    /// Those that can be granted.
    std::vector<ItemEntry> _entries;
    RewardViewType _rewardViewType = RewardViewType::GiftBox;
    int _rewardsMultiplier = 1;
    std::string _placement;
    /// A claim is under way or done.
    bool _claimed = false;
    bool _isPlainClaimOffered = false;
    /// The flows of this opening.
    Owner _showing;
};

} // namespace zolvane
