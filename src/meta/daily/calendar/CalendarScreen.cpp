/*
 * Builds the daily screen's nodes once and gathers references to them into `Parts` structs, which
 * the view components then use to show the selected date. Texts and pictures that depend on the
 * date start out empty here; the views' `ReloadView` methods fill them in. The month's trophy,
 * each day cell and the calendar itself are separate components that share one
 * `DailyChallengeHandler`. Nodes and cells have to exist before the component that refers to them
 * is added, so the calendar component comes near the end.
 */
#include "meta/daily/calendar/CalendarScreen.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "framework/look/Panels.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/look/PopIn.h"
#include "framework/look/ProgressBar.h"
#include "framework/ui/BackKey.h"
#include "gameplay/themes/ThemeBackgroundViews.h"
#include "gameplay/themes/ThemedScreen.h"
#include "meta/daily/calendar/UIVIew_DailyChallengeTrophy.h"
#include "meta/daily/calendar/UIView_CalendarDay.h"
#include "meta/daily/trophies/TrophyPictures.h"

#include <fmt/core.h>

namespace zolvane {

namespace {

constexpr int kWeekdays = 7;
// A 31-day month that starts on a Sunday needs 6 empty cells and 31 days, 37 in all. Five rows
// hold only 35, so there must be a sixth.
constexpr int kMostWeeks = 6;
constexpr int kMostDays = 31;

constexpr Vec2 kMonthTrophyPosition{0, 665};
constexpr float kMonthTrophySide = 560;
constexpr Vec2 kMonthProgressPosition{0, 340};
constexpr Vec2 kCalendarPosition{0, -300};
constexpr Vec2 kCalendarSize{1010, 1110};
constexpr Vec2 kCalendarPlayPosition{0, -1000};

// On the calendar's sheet
constexpr float kMonthNameY = 452;
constexpr float kMonthArrowX = 390;
constexpr float kWeekdayNamesY = 325;
// Seven cells make a row 910 wide, and six rows stand 780 high. Both have to stay within
// `kCalendarSize`, with room left above for the month and weekday names.
constexpr Vec2 kDayCellSize{130, 130};
constexpr Vec2 kDaysPosition{0, -106};
/// The flying tick shrinks to this as it lands.
constexpr float kDayTickSide = 128 * 0.85f;

Sprite CalendarSprite(std::string_view name) {
    return LoadSprite("ui/daily", name);
}

void AddMonthTrophy(Node& stage, DailyChallengeHandler& handler) {
    Node& place = stage.AddChild("Trophy", kMonthTrophyPosition);
    place.Add<PopIn>();
    // Added before the trophy picture, as the rays belong behind it. The progress bar below hangs
    // from the stage instead of `place`, so it stays outside the node that carries the pop-in.
    Node& radiance = AddTrophyRadiance(place, {}, kMonthTrophySide);
    const UIVIew_DailyChallengeTrophy::Parts parts{.trophyView = AddTrophyPicture(place, {}, kMonthTrophySide),
                                                   .progressView =
                                                       AddProgressBar(stage, kMonthProgressPosition, {520, 68}),
                                                   .earnedView = radiance};
    place.Add<UIVIew_DailyChallengeTrophy>(parts, handler);
}

Node& AddCalendarSheet(Node& stage) {
    Node& sheet = AddPanel(stage, PanelLook::Paper, kCalendarPosition, kCalendarSize);
    AddPicture(sheet, CalendarSprite("header"), {0, kMonthNameY + 20});
    for (int day = 0; day < kWeekdays; ++day) {
        // Days count from 0 for Monday, so 5 and 6 are Saturday and Sunday. The text keys count
        // from 1.
        const bool isWeekend = day >= 5;
        // `kWeekdays / 2` is a whole 3, so the names stand at x from -390 to 390 in steps of 130,
        // the same step as the grid's columns.
        AddLabel(sheet, fmt::format("weekday_{}_short", day + 1),
                 {(day - kWeekdays / 2) * kDayCellSize.x, kWeekdayNamesY}, {kDayCellSize.x - 8, 60},
                 styles::OneLine(styles::Body(36, isWeekend ? palette::kVermilion : palette::kSoftInk)));
    }
    return sheet;
}

UIView_CalendarDay& AddDayCell(Node& grid, int day, DailyChallengeHandler& handler) {
    GameButton& button = AddButton(grid, fmt::format("day_{}", day), {}, kDayCellSize, kToggleSound);
    Node& face = button.Face();
    AddPicture(face, CalendarSprite("day"));
    // The selection mark has a `CanvasGroup` of its own, so it can fade without touching the alpha
    // of the whole cell, which shows whether the day can be played.
    auto& selection = AddPicture(face, CalendarSprite("day_selected")).GetNode().Add<CanvasGroup>();
    const UIView_CalendarDay::Parts parts{
        .canvasGroup = button.GetNode().FindOrAdd<CanvasGroup>(),
        .dayText = AddLabel(face, {}, {0, 4}, {100, 80}, styles::OneLine(styles::Body(54))),
        .completedView = AddIcon(face, CalendarSprite("tick"), {}, kDayTickSide).GetNode(),
        .selectedView = selection,
        .button = button};
    return button.GetNode().Add<UIView_CalendarDay>(parts, handler);
}

// Fills both lists of `parts` in grid order: the empty cells have to come before the days, because
// switching them on is what pushes day 1 to the right.
void AddDayCells(Node& sheet, UIVIew_Calendar::Parts& parts, DailyChallengeHandler& handler) {
    Node& grid = sheet.AddChild("Days", kDaysPosition, kDayCellSize * Vec2(kWeekdays, kMostWeeks));
    grid.Add<GridLayout>(GridOptions{.columns = kWeekdays, .cellSize = kDayCellSize, .spacing = Vec2(0)});
    // Counts from 1, which makes six cells: the most a month can need, when it starts on a Sunday.
    for (int i = 1; i < kWeekdays; ++i)
        parts.leadingCells.push_back(&grid.AddChild("Empty"));
    // Every month uses the same 31 cells. Day N must sit at index N - 1, which is how the calendar
    // finds a cell by its date.
    for (int day = 1; day <= kMostDays; ++day)
        parts.dateViews.push_back(&AddDayCell(grid, day, handler));
}

RoundButton& AddMonthArrow(Node& sheet, std::string control, float x, std::string glyph) {
    return AddRoundButton(sheet, std::move(control), {x, kMonthNameY},
                          {.glyph = std::move(glyph), .color = ButtonColor::Ivory, .diameter = 100});
}

// Returns the group on the view's top node, so that one alpha fades the background, rays, picture
// and ribbon together.
CanvasGroup& AddDayWonView(Node& root, ThemesHandler& themesHandler) {
    Node& view = root.AddChild("DayWon").Stretch();
    auto& background = view.Add<Image>();
    background.fit = Image::Fit::Mirrored;
    view.Add<UIView_ThemeBackgroundImage>(themesHandler, background,
                                          UIView_ThemeBackgroundImage::Source{.key = "gameplay_background"});
    AddTrophyRadiance(view, {}, 700);
    AddPicture(view, CalendarSprite("day_won"));
    AddRibbon(view, "daily_day_complete", {0, 420});
    return view.Add<CanvasGroup>();
}

} // namespace

// The button callbacks keep references to `homeState` and the handler, so both must outlive the
// screen.
void BuildCalendarScreen(Node& canvas, UIStateBase& homeState, ThemesHandler& themesHandler,
                         const UIVIew_Calendar::References& references) {
    DailyChallengeHandler& handler = references.handler;
    ScreenFrame screen = AddThemedScreen(canvas, handler.MainState(), themesHandler, "daily_challenge");
    Node& stage = screen.stage;
    // Not one step back: after a win, that would be the finished board.
    AddBackButton(stage).OnClick.Subscribe(stage, [&homeState] { homeState.Activate(); });
    AddRoundButton(stage, "collection", kTopRightButton, {.glyph = "icon_collection"})
        .OnClick.Subscribe(stage, [&handler] { handler.CollectionsState().Activate(); });
    AddMonthTrophy(stage, handler);

    Node& sheet = AddCalendarSheet(stage);
    // A node around the play button, so that two things can hide it independently: the group on
    // this node fades it after a win, while the button's own node is switched off for a completed
    // day.
    Node& play = stage.AddChild("Play", kCalendarPlayPosition);
    // The initializers run in the order written, so the root receives the won view, then the
    // flying tick, then the sparkles.
    UIVIew_Calendar::Parts parts{
        .currentDateText =
            AddLabel(sheet, {}, {0, kMonthNameY + 2}, {620, 110}, styles::Title(68, palette::kVermilionShade)),
        .previousMonthButton = AddMonthArrow(sheet, "previous_month", -kMonthArrowX, "icon_arrow_left"),
        .nextMonthButton = AddMonthArrow(sheet, "next_month", kMonthArrowX, "icon_arrow_right"),
        .playButton = AddPillButton(play, kNextControl, {}, {.text = "play", .size = kLargePillSize}),
        .playButtonCanvasGroup = play.Add<CanvasGroup>(),
        .progressView = AddDayWonView(screen.root, themesHandler),
        .progressIconView = AddPicture(screen.root, CalendarSprite("tick")).GetNode(),
        .landingParticles = AddParticles(screen.root, {}, SparkleBurst(170, 16))};
    // The cells must be in `parts` before it is moved into the calendar component on the next
    // line.
    AddDayCells(sheet, parts, handler);
    screen.root.Add<UIVIew_Calendar>(std::move(parts), references);
    screen.Finish();
}

} // namespace zolvane
