/*
 * Runs the open map: it draws the event's state onto the prepared stops and hands out what the
 * player has won. ReloadView redraws everything from the system's current event, on activation and
 * on each refresh while open. After opening, a coroutine gives out rewards, then stickers, then
 * the postcard, and waits whenever another screen has the focus. The play button either starts the
 * current level or, once the event is complete, shows its postcard.
 */
#include "meta/adventures/UIBehaviour_AdventureMap.h"

#include "engine/core/Waits.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "framework/adventures/AdventuresAssetLoader.h"
#include "framework/adventures/AdventuresSystem.h"
#include "framework/look/Buttons.h"
#include "framework/look/Label.h"
#include "framework/look/Pictures.h"
#include "meta/adventures/UIView_AdventureStatus.h"

namespace zolvane {

namespace {

/// Lets the screen settle before anything is handed out.
constexpr Seconds kHandOutDelay = 450ms;
constexpr Seconds kStickerPop = 300ms;
constexpr Color kUnreached = Color::Hex(0xb7c9c4, 0.8f);
constexpr float kMarkerLift = 96;

// The reached check comes first, so a finished level looks done even if it is also the current
// one. With a reached level of 4 and a current level of 5, stops 1 to 4 are done, 5 is current and
// 6 is plain.
Sprite StopSprite(int level, const AdventureEventData& event) {
    if (level <= event.MaxReachedLevel)
        return LoadSprite("ui/adventure", "node_done");
    return LoadSprite("ui/adventure", level == event.Level ? "node_current" : "node");
}

} // namespace

UIBehaviour_AdventureMap::UIBehaviour_AdventureMap(Node& node, ScreenSetup setup, Parts parts, AdventuresSystem& system)
    : UIBehaviour(node, std::move(setup)), _parts(std::move(parts)), _system(system) {
    _parts.play.OnClick.Subscribe(this, &UIBehaviour_AdventureMap::OnPlayClicked);
    system.OnRefreshed.Subscribe(*this, [this] {
        // A closed map can ignore the refresh, since ActivateContent reloads it on the next
        // opening.
        if (IsOpen())
            ReloadView();
    });
}

void UIBehaviour_AdventureMap::ActivateContent() {
    UIBehaviour::ActivateContent();
    // Exchanging the function for an empty one makes the effects on the first activation only;
    // otherwise each opening would add another set.
    if (_parts.addEffects)
        std::exchange(_parts.addEffects, {})();
    ReloadView();
}

void UIBehaviour_AdventureMap::OnOpened() {
    UIBehaviour::OnOpened();
    _handingOut = HandOutWinnings();
}

void UIBehaviour_AdventureMap::ReloadView() {
    const AdventureEventData& event = _system.Event();
    const AdventuresSystem::ProgressionData* progression = _system.CurrentProgressionData();
    _parts.scenery.sprite = AdventuresAssetLoader::GetBackground(event.Background);
    _parts.title.Say(AdventureName(event.Id));
    _parts.progress.Say({"adventure_progress", {event.MaxReachedLevel, event.TotalLevels}});
    const int stickerCount = progression ? static_cast<int>(progression->stickers.size()) : 0;
    // Counts stickers already claimed, not merely reached: with stickers at levels 3, 6 and 9 and
    // a claimed level of 6, the label gets 2 of 3.
    const int collected =
        progression ? static_cast<int>(std::ranges::count_if(
                          progression->stickers,
                          [&event](const auto& sticker) { return sticker.level <= event.ClaimedStickerLevel; }))
                    : 0;
    _parts.stickers.Say({"adventure_stickers", {collected, stickerCount}});

    const bool canPlay = _system.HasEvent() && !event.IsCompleted() && progression;
    // The button stays for a completed event, where it opens the postcard, and disappears only
    // when there is neither a level to play nor a postcard to see.
    _parts.play.GetNode().SetActive(canPlay || event.IsCompleted());
    _parts.play.GetLabel().Say(event.IsCompleted() ? Wording("adventure_postcard")
                                                   : Wording("adventure_play", {event.Level}));
    // Replaces the progress text set above, so it has to come after it.
    if (!canPlay && !event.IsCompleted())
        _parts.progress.Say("adventure_over");

    // Stops beyond the event's total are hidden; an event of 12 levels uses the first 12 of the
    // 20.
    for (std::size_t index = 0; index < _parts.stops.size(); ++index) {
        const Stop& stop = _parts.stops[index];
        const int level = static_cast<int>(index) + 1;
        const bool exists = level <= event.TotalLevels;
        stop.stone.GetNode().SetActive(exists);
        if (!exists)
            continue;
        stop.stone.sprite = StopSprite(level, event);
        stop.number.Say(Wording::Number(level));
        // The gift stays on the stone until its reward is claimed, even after the level has been
        // won.
        const bool hasGift = progression && progression->RewardFor(level) && level > event.ClaimedRewardsLevel;
        stop.gift.GetNode().SetActive(hasGift);
        const AdventuresProgressionConfig::Sticker* sticker = progression ? progression->StickerFor(level) : nullptr;
        stop.sticker.GetNode().SetActive(sticker != nullptr);
        if (sticker) {
            stop.sticker.sprite = AdventuresAssetLoader::GetSticker(sticker->id);
            stop.sticker.color = level <= event.ClaimedStickerLevel ? kWhite : kUnreached;
        }
    }
    // The inner max keeps the upper bound at 1 or more, because std::clamp is undefined when the
    // bounds are reversed, as they would be with zero levels.
    const int markerLevel = std::clamp(event.Level, 1, std::max(event.TotalLevels, 1));
    if (markerLevel <= static_cast<int>(_parts.stops.size())) {
        const Vec2 at = _parts.stops[static_cast<std::size_t>(markerLevel - 1)].stone.GetNode().AnchoredPosition();
        _parts.marker.SetAnchoredPosition(at + Vec2(0, kMarkerLift));
    }
    _parts.marker.SetActive(canPlay);

    for (std::size_t index = 0; index < _parts.floatingItems.size(); ++index) {
        const std::vector<std::string>& items = event.FloatingItems;
        // Wraps round when the event names fewer items than there are images: two names on three
        // images give 0, 1, 0. The empty check also prevents a remainder by zero.
        const Sprite item =
            items.empty() ? Sprite() : AdventuresAssetLoader::GetFloatingItem(items[index % items.size()]);
        _parts.floatingItems[index]->sprite = item;
        _parts.floatingItems[index]->GetNode().SetActive(static_cast<bool>(item));
    }
}

void UIBehaviour_AdventureMap::OnPlayClicked() {
    if (_system.Event().IsCompleted())
        _system.ShowPostcard(_system.Event().Id);
    else
        _system.StartCurrentLevel();
}

// Gives out one thing per pass and starts over, so each waits for the map to have the focus again.
// It ends only when nothing is left to hand out.
Task<> UIBehaviour_AdventureMap::HandOutWinnings() {
    co_await EndsWith(TransitionScope());
    while (true) {
        co_await Until([this] { return HasFocus(); });
        co_await Delay(kHandOutDelay);
        // The focus may have been lost during the delay, so it is tested again before anything is
        // claimed.
        if (!HasFocus())
            continue;
        // Read before the claims, so the level passed to PopSticker is the one that was next
        // before the system's state changed.
        const int stickerLevel = _system.NextStickerLevel();
        if (_system.ClaimNextReward()) {
            // Waits for the focus to leave first; otherwise the next pass could find the map still
            // focused and claim again before the reward is on screen.
            co_await Until([this] { return !HasFocus(); });
            continue;
        }
        if (stickerLevel > 0 && _system.ClaimNextSticker()) {
            PopSticker(stickerLevel);
            // Twice the pop's length, 600 ms, so one sticker settles before the next is claimed.
            co_await Delay(kStickerPop * 2);
            continue;
        }
        _system.MarkLevelSeen();
        if (_system.TryShowPostcard()) {
            co_await Until([this] { return !HasFocus(); });
            continue;
        }
        co_return;
    }
}

// Ignores a level without a stop. Running tweens are stopped before the scale is set to 1.6, or an
// earlier one would go on writing to the same scale.
void UIBehaviour_AdventureMap::PopSticker(int level) {
    if (level < 1 || level > static_cast<int>(_parts.stops.size()))
        return;
    Node& sticker = _parts.stops[static_cast<std::size_t>(level - 1)].sticker.GetNode();
    Tween::KillAll(sticker);
    sticker.SetLocalScale(1.6f);
    Tween::Scale(sticker, 1.0f, kStickerPop).SetEase(Ease::OutBack);
}

} // namespace zolvane
