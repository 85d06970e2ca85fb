/*
 * Builds the page of shelves and keeps it in step with the calendar. On activation `ReloadView`
 * adds the shelves that are missing and gives each place its month, then `ScrollToLatestTrophy`
 * waits for the layout and moves to the newest collected trophy. Months are paired from
 * `StartDate` on, so a month's shelf is its distance from that date divided by two, and filling
 * and scrolling both rely on this.
 */
#include "meta/daily/trophies/UIBehaviour_DailyChallengeCollection.h"

#include "engine/core/Waits.h"
#include "framework/look/Pictures.h"
#include "framework/look/ScrollList.h"
#include "meta/collection/CollectionScreens.h"
#include "meta/daily/trophies/TrophyPictures.h"

namespace zolvane {

namespace {

// Makes at least three shelves, so the page isn't bare at first. The scroll position is also
// divided by the number of shelves less one, which must not be 0.
constexpr int kFewestShelvedMonths = 6;
/// A century. A clock that is wildly wrong must not build shelves without end.
constexpr int kMostShelvedMonths = 1200;

constexpr Vec2 kShelfRowSize{1000, 580};
constexpr float kShelfY = -200;
constexpr float kShelfPlaceX = 235;
constexpr Vec2 kShelfDateBox{270, 70};

UIView_DailyChallengeCollectionTrophy& AddShelfPlace(Node& row, float x, const DailyChallengeHandler& handler) {
    Node& place = row.AddChild("Month", {x, kShelfY});
    Node& plate = AddPicture(place, LoadSprite("ui/daily", "date_plate")).GetNode();
    const UIView_DailyChallengeCollectionTrophy::Parts parts{
        .trophyView = AddTrophyPicture(place, {0, 256}, 440),
        .dateBackgroundView = plate,
        .activeDateTextView = AddLabel(place, {}, {}, kShelfDateBox, styles::Title(46)),
        .completedDateTextView =
            AddLabel(plate, {}, {0, 2}, kShelfDateBox, styles::OneLine(styles::Body(46, palette::kAmberShade)))};
    return place.Add<UIView_DailyChallengeCollectionTrophy>(parts, handler);
}

UIView_DailyChallengeCollectionRow AddShelf(Node& container, const DailyChallengeHandler& handler) {
    Node& row = container.AddChild("Shelf", {}, kShelfRowSize);
    AddPicture(row, LoadSprite("ui/daily/trophies", "shelf"), {0, kShelfY});
    // A braced list is evaluated from left to right, so the left place is always built first.
    return {AddShelfPlace(row, -kShelfPlaceX, handler), AddShelfPlace(row, kShelfPlaceX, handler)};
}

int MonthsSinceFirstChallenge(CalendarDate date) {
    return DailyChallengeHandler::GetTotalMonthsBetweenDates(DailyChallengeHandler::StartDate, date);
}

} // namespace

UIBehaviour_DailyChallengeCollection::UIBehaviour_DailyChallengeCollection(Node& node, ScreenSetup setup,
                                                                           ScrollView& list, RowTemplate rowTemplate,
                                                                           const DailyChallengeHandler& handler)
    : UIBehaviour(node, std::move(setup)), _list(list), _rowTemplate(std::move(rowTemplate)), _handler(handler) {}

void UIBehaviour_DailyChallengeCollection::ActivateContent() {
    UIBehaviour::ActivateContent();
    ReloadView();
    ScrollToLatestTrophy();
}

void UIBehaviour_DailyChallengeCollection::ReloadView() {
    // The 1 added counts the first month itself. In that month the sum is 1, which is raised to 6;
    // a clock set before the start also ends up at 6.
    const int months =
        std::clamp(MonthsSinceFirstChallenge(dates::Today()) + 1, kFewestShelvedMonths, kMostShelvedMonths);
    // Shelves are only ever added, so a repeated reload reuses those already there. An odd count
    // rounds up: 7 months need 4 shelves, and the last place shows the month after.
    while (std::ssize(_rows) * 2 < months)
        _rows.push_back(_rowTemplate(_list.Content()));

    CalendarDate month = DailyChallengeHandler::StartDate;
    for (const UIView_DailyChallengeCollectionRow& row : _rows) {
        row.LeftTrophy.Initialize(month);
        row.RightTrophy.Initialize(month + std::chrono::months(1));
        month += std::chrono::months(2);
    }
}

Task<> UIBehaviour_DailyChallengeCollection::ScrollToLatestTrophy() {
    // New shelves have to be laid out first.
    co_await EndOfFrame();
    const std::vector<std::string>& collected = _handler.Data().CollectedRewards;
    // With nothing collected, or an id that can't be parsed, the list goes to the first shelf.
    const auto latest = collected.empty() ? std::nullopt : dates::ParseMonthId(collected.back());
    // Months 0 and 1 share shelf 0, and months 4 and 5 are on shelf 2.
    const int row = latest ? MonthsSinceFirstChallenge(*latest / 1) / 2 : 0;
    // Position 1 is the first shelf and 0 the last. With 5 shelves, shelf 1 gives 1 - 1/4 = 0.75.
    // The clamp keeps a month beyond the shelves at the end of the list.
    _list.SetNormalizedPosition({0, 1 - Clamp01(static_cast<float>(row) / static_cast<float>(_rows.size() - 1))});
}

void BuildDailyCollectionPage(Node& canvas, CollectionScreens& collection, UIState& state,
                              const DailyChallengeHandler& handler) {
    ScreenFrame page =
        collection.AddPage(canvas, CollectionPage::Daily, state, [&handler] { return handler.IsActive(); });
    ScrollView& list = AddScrollList(page.stage, CollectionScreens::kContentPosition, CollectionScreens::kContentSize);
    // The row template keeps a reference to the handler and is called again whenever shelves are
    // added, so the handler must outlive the page.
    page.Finish<UIBehaviour_DailyChallengeCollection>(
        list, [&handler](Node& container) { return AddShelf(container, handler); }, handler);
}

} // namespace zolvane
