#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace zolvane {

class Image;
class UIBehaviour_WisdomChallengeCollectionInfo;
class UIView_WisdomCollectionItem;

/// Flies a trophy between its place in the collection and the popup with its story.
class UIAnimation_WisdomChallengeTransition final : public Component {
public:
    /// Of a trophy in the collection, against the one in the popup.
    static constexpr float kItemScale = 0.5f;

    UIAnimation_WisdomChallengeTransition(Node& node, Image& animatableTrophyView,
                                          UIBehaviour_WisdomChallengeCollectionInfo& info);

    void AnimateShow(UIView_WisdomCollectionItem& item);
    /// Back to the item that was last set up.
    void AnimateHide();
    /// Leaves the trophy in the collection.
    void FinishActiveAnimation();

    void SetupAnimatableTrophy(UIView_WisdomCollectionItem& item);
    void SetAnimatableTrophyPositionInstant();
    /// Brings the popup's content in without a flight.
    Task<> PlayScrollFade();

private:
    Task<> FlyToPopup();
    Task<> FlyToCollection();
    void FlyTo(const Image& target, float scale);
    void SetInFlight(bool inFlight);

    Image& _animatableTrophyView;
    Node& _trophy;
    UIBehaviour_WisdomChallengeCollectionInfo& _info;
    UIView_WisdomCollectionItem* _item = nullptr;
};

} // namespace zolvane
