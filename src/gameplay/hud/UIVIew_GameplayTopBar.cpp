#include "gameplay/hud/UIVIew_GameplayTopBar.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "framework/localization/Localize.h"
#include "framework/look/Label.h"
#include "gameplay/board/BoardManager.h"

#include <fmt/core.h>

namespace zolvane {

UIVIew_GameplayTopBar::UIVIew_GameplayTopBar(Node& node, const Parts& parts, BoardManager& boardManager)
    : UIBehaviour_Component(node), dailyChallengeDate([] { return Clock::Current().LocalNow(); }), _parts(parts),
      _boardManager(boardManager) {}

void UIVIew_GameplayTopBar::Activated() {
    UIBehaviour_Component::Activated();
    _boardManager.SubscribeDataChanged(this, &UIVIew_GameplayTopBar::ReloadView);
    ReloadView();
    ReloadDailyTextView();
}

void UIVIew_GameplayTopBar::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _boardManager.UnsubscribeDataChanged(this, &UIVIew_GameplayTopBar::ReloadView);
}

void UIVIew_GameplayTopBar::ReloadView() {
    // Not the board's own game type, which it only gets once its level starts.
    const GameType gameType = _boardManager.ActiveGameType();
    _parts.progressionViews.SetActive(gameType == GameType::Progression);
    _parts.dailyChallengeViews.SetActive(gameType == GameType::Daily);
    _parts.adventureViews.SetActive(gameType == GameType::Adventure);

    if (gameType == GameType::Progression)
        _parts.tilesTextView.Say(Wording::Number(_boardManager.GetBoardData().TilesCollected()));
    if (gameType == GameType::Daily) {
        ReloadDailyDate();
        // The counter turns only after the collection has been shown.
        if (!IsDailyTileCollected())
            ReloadDailyTextView();
    }
}

void UIVIew_GameplayTopBar::ReloadDailyDate() {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(dailyChallengeDate())};
    const std::string month = Localize(fmt::format("month_{0}_short", static_cast<unsigned>(date.month())));
    _parts.dailyChallengeDateTextView.Say(
        Wording::Verbatim(fmt::format("{0}-{1}", static_cast<unsigned>(date.day()), month)));
}

void UIVIew_GameplayTopBar::ReloadDailyTextView() {
    _parts.dailyChallengeProgressionTextView.Say(
        Wording::Verbatim(fmt::format("{0}/1", IsDailyTileCollected() ? 1 : 0)));
}

bool UIVIew_GameplayTopBar::IsDailyTileCollected() const {
    return std::ranges::any_of(_boardManager.GetBoardData().StockTiles(), &TileData::IsDailyChallenge);
}

} // namespace zolvane
