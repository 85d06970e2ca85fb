#pragma once

#include "framework/adventures/AdventureEventData.h"
#include "framework/adventures/IAdventuresGameplay.h"
#include "framework/config/AdventuresConfig.h"
#include "framework/events/Events.h"
#include "framework/variables/Variables.h"

#include <chrono>

namespace zolvane {

class UIStateBase;

/// Runs the adventure events one after another, keeps the player's way along the current one, and opens its screens.
/// How a level is played is the game's, through `IAdventuresGameplay`.
class AdventuresSystem final : public Owner {
public:
    using ProgressionData = AdventuresProgressionConfig::ProgressionData;

    struct References {
        AdventureEventDataVariable& currentEvent;
        AdventurePostcardsVariable& postcards;
        const AdventuresVariable_Configurable& config;
        const AdventuresProgressionVariable_Configurable& progressionConfig;
        const IntVariable& playerLevel;
        UIStateBase& mapState;
        UIStateBase& newEventState;
        UIStateBase& postcardState;
    };

    explicit AdventuresSystem(const References& references) : _references(references) {}

    /// Once the stored and remote values are in place.
    void Start();

    const AdventureEventDataVariable& CurrentEvent() const { return _references.currentEvent; }
    const AdventureEventData& Event() const { return _references.currentEvent.Value(); }
    template <typename... Listener>
    void SubscribeToCurrentEvent(Listener&&... listener) const {
        _references.currentEvent.Subscribe(std::forward<Listener>(listener)...);
    }
    void UnsubscribeFromCurrentEvent(const Owner& owner) const { _references.currentEvent.UnsubscribeAll(owner); }

    const AdventuresConfig& Config() const { return _references.config.Value(); }
    bool IsEventEnabled() const;
    /// Enabled, and the player has come far enough.
    bool IsUnlocked() const;
    /// An event is on: unlocked and not yet over.
    bool HasEvent() const;
    /// Null when the current event's progression is missing from the record, which is logged once.
    const ProgressionData* CurrentProgressionData() const;
    bool HasUnclaimedRewards() const;
    /// The level whose sticker is to be shown, or 0.
    int NextStickerLevel() const;
    std::chrono::seconds TimeLeft() const;
    const std::vector<std::string>& Postcards() const { return _references.postcards.Value(); }
    /// The event whose postcard the postcard screen shows.
    const std::string& ShownPostcard() const { return _shownPostcard; }

    void ShowMap();
    /// Plays the event's next level. Logs why and changes nothing when there is none.
    bool StartCurrentLevel();
    /// Counts a won level of this progression once, if it is the event's next one.
    void OnLevelWon(std::string_view progressionId, int level);
    /// Pays the next reward that the player has won, if any.
    bool ClaimNextReward();
    bool ClaimNextSticker();
    /// The map has moved the player's marker to where it is now.
    void MarkLevelSeen();
    void TryShowNewEventPopup();
    /// Once the last level is won: the postcard, with its completion.
    bool TryShowPostcard();
    /// A finished postcard again, from the collection.
    void ShowPostcard(std::string eventId);

    IAdventuresGameplay* gameplay = nullptr;

    /// After every change of the event, and once a second.
    SimpleEvent OnRefreshed;

private:
    static std::int64_t Now();
    AdventureEventData& Edit() { return _references.currentEvent.Edit(); }
    void Save();
    void Tick();
    void StartEvent(const AdventuresConfig::Event& event, std::int64_t now);
    const AdventuresConfig::Event* NextEvent() const;

    References _references;
    std::string _shownPostcard;
    mutable std::string _reportedMissingProgression;
};

} // namespace zolvane
