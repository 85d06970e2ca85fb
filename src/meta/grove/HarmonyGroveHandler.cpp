/*
 * Turns the tiles earned in levels into finished expansions and answers what the player may see
 * and do in the garden. AddTiles fills the saved stock, IsUpgradeDue says when spending is called
 * for, and SpendTiles moves tiles into the current expansion until CompleteExpansion closes it.
 * The saved list of completed expansions also marks the place in the build order: its length picks
 * the current expansion out of AvailableExpansions. Changes to the saved data go through EditData
 * and are followed by Save.
 */
#include "meta/grove/HarmonyGroveHandler.h"

#include "engine/core/Log.h"
#include "framework/ui/UIState.h"
#include "framework/util/ListExtensions.h"
#include "gameplay/board/BoardManager.h"
#include "shell/analytics/AnalyticsHandler.h"

#include <limits>

namespace zolvane {

namespace {

constexpr Logger kGroveLog{"Grove"};
// Means "not on the map", so `expansionsByArea` must not use it as a key: what is listed there
// would be skipped.
constexpr int kNoGroveArea = 0;
constexpr int kFirstGroveArea = 1;
constexpr int kMaxUnfinishedPercent = 99;

/// Stops at 0 and at the largest `int`.
void AddToGroveCount(int& count, int amount) {
    // The sum is made in 64 bits, so it cannot overflow before it is clamped: 5 and -8 give 0.
    count =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, 0, std::numeric_limits<int>::max()));
}

} // namespace

HarmonyGroveHandler::HarmonyGroveHandler(References references) : _references(std::move(references)) {
    _references.onMainInitializedEvent.Subscribe(this, &HarmonyGroveHandler::Initialize);
}

void HarmonyGroveHandler::Initialize() {
    if (IsActive())
        ReportConfigFaults();
    // So that the screen usually opens with its building in place.
    if (const Expansion* first = CanPlay() ? CurrentExpansion() : ExpansionAt(0))
        LoadExpansion(first->id);
}

void HarmonyGroveHandler::ReportConfigFaults() const {
    const std::vector<int>& thresholds = GlobalConfig().tiles_required_for_upgrade;
    // The check for an empty list must come first, since the minimum of an empty range is
    // undefined.
    if (thresholds.empty() || std::ranges::min(thresholds) < 1)
        kGroveLog.Error("tiles_required_for_upgrade is empty or has an entry below 1; one tile is asked for instead");
    if (AvailableExpansions().empty())
        kGroveLog.Error("No configured expansion is on the map, so there is nothing to build");
    for (const Expansion& expansion : GlobalConfig().expansions) {
        if (GetExpansionArea(expansion.id) == kNoGroveArea)
            kGroveLog.Warning("The expansion \"{}\" is not on the map, and is skipped", expansion.id);
        else if (expansion.tiles_required < 1)
            kGroveLog.Error("The expansion \"{}\" costs no tiles; a press will complete it", expansion.id);
    }
}

// The player's level is counted from 0 and `levelNumber` from 1, so level 5 is reached at the
// value 4. In 64 bits the subtraction cannot overflow.
bool HarmonyGroveHandler::HasReached(int levelNumber) const {
    return _references.playerLevelVariable.Value() >= std::int64_t{levelNumber} - 1;
}

// Expansions

std::vector<const HarmonyGroveHandler::Expansion*> HarmonyGroveHandler::AvailableExpansions() const {
    std::vector<const Expansion*> available;
    for (const Expansion& expansion : GlobalConfig().expansions)
        if (GetExpansionArea(expansion.id) != kNoGroveArea)
            available.push_back(&expansion);
    return available;
}

const HarmonyGroveHandler::Expansion* HarmonyGroveHandler::ExpansionAt(std::size_t index) const {
    const std::vector<const Expansion*> available = AvailableExpansions();
    return index < available.size() ? available[index] : nullptr;
}

// Lengths are compared, not ids, so a configuration cut down to as many expansions as are
// completed counts as finished.
bool HarmonyGroveHandler::HasUncompletedExpansion() const {
    return Data().CompletedExpansions.size() < AvailableExpansions().size();
}

const HarmonyGroveHandler::Expansion* HarmonyGroveHandler::CurrentExpansion() const {
    return CanPlay() ? ExpansionAt(Data().CompletedExpansions.size()) : nullptr;
}

const HarmonyGroveHandler::Expansion* HarmonyGroveHandler::PreviousExpansion() const {
    const std::size_t completed = Data().CompletedExpansions.size();
    return completed > 0 ? ExpansionAt(completed - 1) : nullptr;
}

bool HarmonyGroveHandler::IsCurrentExpansion(const std::string& id) const {
    const Expansion* current = CurrentExpansion();
    return current && current->id == id;
}

// The completed list is asked first: the current expansion is picked by position, so a reordered
// configuration can make one current that is already completed. For the current one it is the
// share spent: 20 tiles of 50 give 0.4.
float HarmonyGroveHandler::UnlockValue(const std::string& id) const {
    if (ListExtensions::Contains(Data().CompletedExpansions, id))
        return 1;
    if (!IsCurrentExpansion(id))
        return 0;
    const auto price = static_cast<float>(std::max(CurrentExpansion()->tiles_required, 1));
    return std::min(static_cast<float>(Data().ActiveExpansionTiles) / price, kMaxUnfinishedPercent / 100.0f);
}

// In whole numbers: a float a hair over 7 in 100 would be rounded up to 8.
int HarmonyGroveHandler::CompletionPercent() const {
    const Expansion* current = CurrentExpansion();
    if (!current || IsExpansionCompleted(current->id))
        return 100;
    const std::int64_t price = std::max(current->tiles_required, 1);
    // Adding `price - 1` rounds up: 1 tile of 30 gives (100 + 29) / 30 = 4.
    const std::int64_t percent = (std::int64_t{Data().ActiveExpansionTiles} * 100 + price - 1) / price;
    return static_cast<int>(std::min<std::int64_t>(percent, kMaxUnfinishedPercent));
}

int HarmonyGroveHandler::GetExpansionArea(const std::string& id) const {
    for (const auto& [area, ids] : _references.expansionsByArea)
        if (ListExtensions::Contains(ids, id))
            return area;
    return kNoGroveArea;
}

// Area 3 opens once the available expansions of areas 1 and 2 are completed. Those that are off
// the map are not asked, so they cannot keep it closed.
bool HarmonyGroveHandler::IsAreaUnlocked(int area) const {
    return area <= kFirstGroveArea || std::ranges::all_of(AvailableExpansions(), [&](const Expansion* each) {
               return GetExpansionArea(each->id) >= area || IsExpansionCompleted(each->id);
           });
}

bool HarmonyGroveHandler::IsFirstExpansionInArea(const std::string& id) const {
    const int area = GetExpansionArea(id);
    for (const Expansion* each : AvailableExpansions())
        if (GetExpansionArea(each->id) == area)
            return each->id == id;
    return false;
}

Task<ExpansionTexture> HarmonyGroveHandler::LoadExpansion(std::string textureId) {
    return _textures.Load(std::move(textureId));
}

// Tiles

int HarmonyGroveHandler::TilesToCompleteCurrentExpansion() const {
    const Expansion* current = CurrentExpansion();
    // A price of 10 with 15 spent gives -5, which SpendTiles turns into a refund.
    return current ? std::max(current->tiles_required, 0) - Data().ActiveExpansionTiles : 0;
}

int HarmonyGroveHandler::TilesRequiredForUpgrade() const {
    const std::vector<int>& thresholds = GlobalConfig().tiles_required_for_upgrade;
    if (thresholds.empty())
        return 1;
    const auto upgrades = static_cast<std::size_t>(Data().RequiredUpgradesReachedCount);
    // With thresholds 5, 10 and 20, a count of 0 picks 5, 1 picks 10, and 2 or more stays at 20.
    // The cast above needs a count of at least 0, which Validate and AddToGroveCount provide.
    return std::max(thresholds[std::min(upgrades, thresholds.size() - 1)], 1);
}

// Reaching the threshold calls for a run of spending; once one is under way, a single tile left is
// enough.
bool HarmonyGroveHandler::IsUpgradeDue() const {
    return CanPlay() && (HasEnoughTilesForUpgrade() || (Data().UpgradeInProgress && TilesCount() > 0));
}

void HarmonyGroveHandler::AddTiles(int count) {
    if (!CanPlay())
        return;
    _addedTilesCount = count;
    if (_references.debugFillTilesVariable.Value()) {
        SetPlayerTiles(TilesRequiredForUpgrade());
    } else {
        AddPlayerTiles(count);
        _references.analyticsHandler.SendHarmonyTilesCollectedEvent(count);
    }
}

void HarmonyGroveHandler::SetPlayerTiles(int amount) {
    EditData().PlayerTiles = 0;
    AddPlayerTiles(amount);
}

void HarmonyGroveHandler::AddPlayerTiles(int amount) {
    AddToGroveCount(EditData().PlayerTiles, amount);
    OnPlayerTilesChangedEvent.Invoke();
    Save();
}

void HarmonyGroveHandler::SpendTiles(int count) {
    // Tiles are spent when they land, and by then the last expansion may be complete.
    if (!CanPlay())
        return;
    // Copied first, because after CompleteExpansion the current expansion is the next one or null.
    const std::string id = CurrentExpansion()->id;
    AnalyticsHandler& analytics = _references.analyticsHandler;
    HarmonyGroveData& data = EditData();

    // It is negative after a cut in the price, and so gives back what was overpaid.
    count = std::min(std::clamp(count, 0, TilesCount()), TilesToCompleteCurrentExpansion());
    // With 30 in stock, 12 missing and 50 asked for, `count` is 12 here. With -5 missing it is -5,
    // so the expansion gives up 5 tiles and the stock gains them.
    data.ActiveExpansionTiles += count;
    AddToGroveCount(data.TotalTilesSpent, count);
    AddPlayerTiles(-count);
    // The first spending of a run raises the count and the later ones do not, so the threshold
    // moves on once per run.
    if (!std::exchange(data.UpgradeInProgress, true))
        AddToGroveCount(data.RequiredUpgradesReachedCount, 1);
    analytics.SendHarmonyTilesSpentEvent();

    if (TilesToCompleteCurrentExpansion() <= 0)
        CompleteExpansion(id);
    else
        OnExpansionUpgradedEvent.Invoke(id);

    if (TilesCount() == 0) {
        analytics.SendFtueEvent("all_tiles_used");
        analytics.SendHarmonyGroveActionEvent("all_tiles_consumed");
    }
    if (TilesCount() == 0 || !HasUncompletedExpansion())
        data.UpgradeInProgress = false;
    // AddPlayerTiles saved before the completion and the state of the run were settled, so these
    // need a save of their own.
    Save();
}

// The list and the spent tiles change before the event, so that a listener who asks for the
// current expansion gets the next one, with nothing spent. Saving is left to the caller.
void HarmonyGroveHandler::CompleteExpansion(const std::string& id) {
    EditData().CompletedExpansions.push_back(id);
    EditData().ActiveExpansionTiles = 0;
    OnExpansionCompletedEvent.Invoke();
    _references.analyticsHandler.SendHarmonyExpansionCompleteEvent();
    _references.analyticsHandler.SendSummitryMilestone("harmony_complete_building");
}

// Chests

ItemEntryArray HarmonyGroveHandler::GetUpgradeRewards() const {
    const HarmonyGroveConfig& config = GlobalConfig();
    return config.rewards_upgrade_enabled && IsLevelRewardsUpgradeUnlocked() ? config.rewards_upgrade
                                                                             : ItemEntryArray();
}

ItemEntryArray HarmonyGroveHandler::GetCompletedExpansionRewards() const {
    const Expansion* previous = PreviousExpansion();
    return previous && previous->rewards_enabled ? previous->rewards : ItemEntryArray();
}

void HarmonyGroveHandler::OnRewardsClaimed() {
    _references.analyticsHandler.SendHarmonyGroveActionEvent("reward_claimed");
    AddToGroveCount(EditData().TotalRewardsClaimed, 1);
    Save();
}

// The screen

void HarmonyGroveHandler::ShowHarmonyGrove(bool allowBackButton) {
    ShowHarmonyGrove(allowBackButton, _references.boardManager.GetBoardData().IsAdventureGame());
}

void HarmonyGroveHandler::ShowHarmonyGrove(bool allowBackButton, bool backToAdventureMode) {
    _allowBackButton = allowBackButton;
    _backToAdventureMode = backToAdventureMode;
    // Both flags are set before this, so that the screen can read them as it opens.
    MainState().Activate();
    _references.analyticsHandler.SendHarmonyGroveActionEvent("accessed");
    _references.analyticsHandler.SendFtueEvent("harmony_shown");
}

void HarmonyGroveHandler::Debug_SetCompletedExpansionsCount(int count) {
    HarmonyGroveData& data = EditData();
    data.ActiveExpansionTiles = 0;
    data.CompletedExpansions.clear();
    // A count of 3 completes the first two. With 1 or less none is completed, and with more than
    // are available they all are.
    for (const Expansion* expansion : AvailableExpansions())
        if (std::ssize(data.CompletedExpansions) + 1 < count)
            data.CompletedExpansions.push_back(expansion->id);
    OnExpansionCompletedEvent.Invoke();
    Save();
}

} // namespace zolvane
