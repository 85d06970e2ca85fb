#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "framework/ui/UIBehaviour_Component.h"

#include <string>

namespace zolvane {

class Image;
class Label;
class WisdomChallengeHandler;

/// One event in the collection: still to come, running, missed or completed.
class UIView_WisdomCollectionItem final : public UIBehaviour_Component {
public:
    struct Parts {
        Image& trophyView;
        Node& unlockedView;
        Label& titleView;
        Node& finishedView;
        Node& lockedView;
        Image& trophyLockedIconView;
        Node& currentChallengeView;
        Image& currentChallengeIconView;
        Image& counterBackgroundView;
        Label& counterValueView;
        Sprite counterActiveSprite;
        Sprite counterUncompletedSprite;
    };

    UIView_WisdomCollectionItem(Node& node, WisdomChallengeHandler& handler, Parts parts)
        : UIBehaviour_Component(node), _handler(handler), _parts(std::move(parts)) {}

    /// The event must have its pictures.
    void Initialize(const std::string& id);
    void Activated() override;
    void ReloadView();
    void OnButtonClicked();

    const std::string& ID() const { return _id; }
    Image& TrophyView() const { return _parts.trophyView; }

    /// A tap has asked for the details of its event.
    Signal<> OnDetailsOpened;

private:
    WisdomChallengeHandler& _handler;
    Parts _parts;
    std::string _id;
};

} // namespace zolvane
