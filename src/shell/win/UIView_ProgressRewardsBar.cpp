/*
 * Shows how many of the levels on the way to a chest are won, as text and as a bar. Activation
 * leaves out a level not yet counted in; SetFinalState adds it, remembers it and opens the chest
 * if the level has one. Where the handler has no segment for the level, the content is hidden and
 * SetFinalState does nothing.
 */
#include "shell/win/UIView_ProgressRewardsBar.h"

#include "engine/core/Waits.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "framework/localization/Localize.h"
#include "gameplay/board/BoardManager.h"
#include "shell/helpers/UI_ProgressBarRect.h"
#include "shell/rewards/ProgressRewardsHandler.h"
#include "shell/rewards/RewardsHandler.h"

#include <fmt/format.h>

namespace zolvane {

namespace {
/// The bar never looks empty.
constexpr float kLeastChestFill = 0.11f;
} // namespace

void UIView_ProgressRewardsBar::Activated() {
    UIBehaviour_Component::Activated();
    ReloadView(_animatedForLevel == Level());
}

Task<> UIView_ProgressRewardsBar::SetFinalState(bool animate) {
    const int level = Level();
    if (!IsShown())
        co_return;
    if (animate)
        co_await Delay(300ms);
    UpdateProgressBar(true, animate);
    // Set before the second wait, so that a run cancelled there still counts as shown when the
    // screen is come back to.
    _animatedForLevel = level;

    const ProgressRewardsHandler& progress = _references.progressRewardsHandler;
    if (!progress.HasRewards(level))
        co_return;
    // A copy, since a new remote record may replace it during the wait.
    const ProgressRewardsHandler::Segment segment = *progress.GetRewardData(level);
    if (animate)
        co_await Delay(500ms);
    _references.rewardsHandler.ShowRewards(RewardViewType::LevelChest, segment.rewards, segment.ad_reward_multiplier,
                                           kProgressRewardsPlacement);
}

int UIView_ProgressRewardsBar::Level() const {
    return _references.boardManager.GetBoardData().Level;
}

bool UIView_ProgressRewardsBar::IsShown() const {
    const ProgressRewardsHandler& progress = _references.progressRewardsHandler;
    return progress.IsAvailable(Level()) && progress.GetRewardData(Level());
}

void UIView_ProgressRewardsBar::ReloadView(bool finalData) {
    _parts.content.SetActive(IsShown());
    UpdateProgressBar(finalData, false);
}

void UIView_ProgressRewardsBar::UpdateProgressBar(bool finalData, bool animate) {
    if (!IsShown())
        return;
    const ProgressRewardsHandler& progress = _references.progressRewardsHandler;
    const int levels = progress.GetRewardData(Level())->levels;
    // At progression level 3 of 5 the bar reads 2/5 before the win is counted in and 3/5 after.
    const int won = progress.GetProgressionLevel(Level()) - (finalData ? 0 : 1);
    _parts.progressBarValueView.SetText(fmt::format("{0} {1}/{2}", Localize("level"), won, levels));

    // Two of five gives 0.11 + 0.4 * 0.89 = 0.466. Without the casts the integer division would
    // give 0 until the last level.
    const float fill = Lerp(kLeastChestFill, 1.0f, static_cast<float>(won) / static_cast<float>(levels));
    if (animate)
        _parts.progressBarView.SetFillAmount(fill);
    else
        _parts.progressBarView.SetFillAmountInstant(fill);
}

} // namespace zolvane
