/*
 * Shows one event as a card whose look is worked out afresh from the handler's data. Initialize
 * sets the id that both the reload and the tap look up, and each later activation reloads the
 * card, so that progress made while it was hidden shows. A tap gets through only for a completed
 * event: the handler is told which one before the signal goes out, so a listener finds it already
 * chosen.
 */
#include "meta/wisdom/screens/UIView_WisdomCollectionItem.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "framework/look/Label.h"
#include "framework/look/Pictures.h"
#include "meta/wisdom/WisdomChallengeHandler.h"

namespace zolvane {

void UIView_WisdomCollectionItem::Initialize(const std::string& id) {
    _id = id;
    const WisdomChallengeAssets& assets = *_handler.GetAssets(id);
    _parts.trophyView.sprite = assets.Trophy();
    _parts.trophyLockedIconView.sprite = assets.LightIcon();
    _parts.currentChallengeIconView.sprite = assets.DarkIcon();
    ReloadView();
}

void UIView_WisdomCollectionItem::Activated() {
    UIBehaviour_Component::Activated();
    ReloadView();
}

void UIView_WisdomCollectionItem::ReloadView() {
    const PlayedChallenge* played = _handler.GetPlayedChallengeData(_id);
    const bool isCompleted = played && played->IsCompleted();
    // An event completed while it still runs counts as finished here, not as current: it gets the
    // corners and the unfaded trophy, and loses its counter.
    const bool isCurrent = _id == _handler.Data().EventId && !isCompleted;

    _parts.unlockedView.SetActive(played);
    _parts.titleView.Say(Wording::Verbatim(_handler.GetLocalizedTitle(_id)));
    _parts.finishedView.SetActive(played && !isCurrent);
    _parts.lockedView.SetActive(!played);
    _parts.currentChallengeView.SetActive(isCurrent);
    SetFaded(_parts.trophyView, !isCompleted);

    _parts.counterBackgroundView.GetNode().SetActive(played && !isCompleted);
    _parts.counterBackgroundView.sprite = isCurrent ? _parts.counterActiveSprite : _parts.counterUncompletedSprite;
    _parts.counterValueView.Say(
        Wording::Verbatim(fmt::format("{0}/{1}", played ? played->TotalFound() : 0, WisdomChallengeData::kPieceCount)));
}

void UIView_WisdomCollectionItem::OnButtonClicked() {
    const PlayedChallenge* played = _handler.GetPlayedChallengeData(_id);
    if (!played || !played->IsCompleted())
        return;
    _handler.ShowDetailedInfoForCollection(_id);
    OnDetailsOpened.Invoke();
}

} // namespace zolvane
