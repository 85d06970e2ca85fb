/*
 * Builds the river race's main screen, its started, info and ended popups, and its button on the
 * home screen. The layout is made once; whatever can change is handed as a callback to a
 * UIView_RiverRaceStatus, and the callback reads the race system afresh and updates its widgets.
 * The callbacks hold references to those widgets, so they must not outlive them. Screens that show
 * a result share AddRaceExit(), which closes them through the system so that the prize is dealt
 * with on the way out.
 */
#include "meta/race/RiverRaceScreens.h"

#include "engine/render/Image.h"
#include "engine/ui/HitArea.h"
#include "framework/look/EntryButton.h"
#include "framework/look/Panels.h"
#include "framework/look/Particles.h"
#include "framework/look/Screens.h"
#include "framework/look/Tag.h"
#include "framework/race/RiverRaceSystem.h"
#include "framework/ui/UISystem.h"
#include "meta/race/RaceArt.h"
#include "meta/race/UIBehaviour_RiverRace.h"
#include "meta/race/UIView_RiverRaceLane.h"
#include "meta/race/UIView_RiverRaceResultInfo.h"
#include "meta/race/UIView_RiverRaceStatus.h"
#include "shell/home/HomeScreen.h"

namespace zolvane {

namespace {

constexpr int kPodiumPlaces = 3;
constexpr float kSceneryWidth = 1080;
/// Mirrored copies to each side, for wide windows.
constexpr int kSceneryFlanks = 2;

/// The player's lane is the nearest, and the others lie beyond it.
constexpr Vec2 kNearestLane{10, -520};
constexpr float kLanePitch = 196;
constexpr float kLaneLength = 800;

void AddRiverScenery(Node& root) {
    Node& scenery = root.AddChild("Scenery").Stretch();
    scenery.SetSiblingIndex(0);
    scenery.Add<HitArea>();
    const Sprite river = LoadSprite("ui/race_river", "river");
    // Five copies, from -2 to 2, cover 5400 units. Odd ones are mirrored so that each edge meets
    // its own reflection, and the 2 extra units of width make neighbours overlap and hide the
    // seam.
    for (int copy = -kSceneryFlanks; copy <= kSceneryFlanks; ++copy)
        AddPicture(scenery, river, {static_cast<float>(copy) * kSceneryWidth, 0})
            .GetNode()
            .SetAnchors({{0.5f, 0}, {0.5f, 1}})
            .SetSizeDelta({kSceneryWidth + 2, 0})
            .SetLocalScale({copy % 2 == 0 ? 1 : -1, 1, 1});
}

std::vector<UIBehaviour_RiverRace::Lane> AddRiverLanes(Node& stage) {
    Node& river = stage.AddChild("Lanes");
    std::vector<UIBehaviour_RiverRace::Lane> lanes;
    for (int index = 0; index < RiverRaceData::kPlayerCount; ++index) {
        // Lanes climb from the player's at -520 to -324, -128 and so on. They are stored in the
        // same order, so a lane's place in the vector is its player index.
        const Vec2 position = kNearestLane + Vec2(0, kLanePitch * static_cast<float>(index));
        UIView_RiverRaceLane& lane = AddRiverRaceLane(river, position, kLaneLength, index);
        const TagLook look = index == 0 ? TagLook::Ivory : TagLook::Dark;
        Tag& name = AddTag(lane.Carrier(), {0, -26}, {.look = look, .height = 50, .maxWidth = 200});
        lanes.push_back({lane, name.GetLabel()});
    }
    // Added last but moved to the front of the sibling list, ahead of the lanes.
    AddPicture(river, LoadSprite("ui/race_river", "finish"), {350, -90}).GetNode().SetSiblingIndex(0);
    return lanes;
}

/// The items of a prize side by side, each over its amount.
void ShowPrizeItems(Node& row, const ItemEntryArray& prize) {
    row.DestroyChildren();
    std::vector<ItemEntry> entries = prize.itemEntries;
    // Entries without an item are dropped from a copy, before the count is taken, so they leave no
    // gap in the row and the prize itself is unchanged.
    std::erase_if(entries, [](const ItemEntry& entry) { return !entry.GetItem(); });
    const auto count = static_cast<float>(entries.size());
    // In a row 276 wide, two items stand 96 apart at -48 and 48, while four are squeezed to 69
    // apart, starting at -103.5. The lower bound of 1 avoids dividing by zero when the prize is
    // empty.
    const float pitch = std::min(96.0f, row.Size().x / std::max(count, 1.0f));
    float x = -pitch * (count - 1) / 2;
    for (const ItemEntry& entry : entries) {
        AddIcon(row, CommonSprite(entry.GetItem()->iconSprite), {x, 20}, pitch * 0.92f);
        AddLabel(row, Wording::Number(entry.amount), {x, -42}, {pitch, 50}, styles::OneLine(styles::Body(42)));
        x += pitch;
    }
}

/// Second, first and third, as they stand on a podium. It is 940 wide.
Node& AddPrizePodium(Node& parent, Vec2 position, RiverRaceSystem& system) {
    // Indexed by place minus one: the winner stands in the middle and a little higher, second to
    // the left, third to the right.
    constexpr Vec2 kCards[kPodiumPlaces]{{0, 24}, {-320, 0}, {320, 0}};
    Node& podium = parent.AddChild("Podium", position);
    for (int place = 1; place <= kPodiumPlaces; ++place) {
        Node& card = AddPanel(podium, PanelLook::Card, kCards[place - 1], {304, 156});
        // Places count from 1 but the trophy sprites from 0, so first place takes trophy_0.
        AddIcon(card, LoadSprite("ui/rewards", "trophy_" + std::to_string(place - 1)), {0, 140},
                place == 1 ? 190 : 165);
        Node& row = card.AddChild("Items", {}, {276, 100});
        // The lambda is mutable because it remembers the prize it last drew. The place is captured
        // by value, since the loop variable is gone by the time the callback runs again.
        card.Add<UIView_RiverRaceStatus>(system, [&row, &system, place, shown = ItemEntryArray()]() mutable {
            const ItemEntryArray& prize = system.Config().PrizeFor(place);
            // The new prize is stored and the old one compared in one step, so the icons are
            // destroyed and rebuilt only when the prize differs. An empty prize matches the
            // initial value and draws nothing.
            if (std::exchange(shown, prize) != prize)
                ShowPrizeItems(row, prize);
        });
    }
    return podium;
}

void AddRaceClock(Node& parent, Vec2 position, RiverRaceReferences race) {
    Tag& clock = AddTag(parent, position, {.glyph = "icon_clock", .maxWidth = 640});
    // The references are captured by value because the parameter ends with this function, while
    // the callback lives on with the clock.
    clock.GetNode().Add<UIView_RiverRaceStatus>(race.system, [&clock, race] {
        const Wording time = RiverRaceTimeLeft(race.system, race.localization);
        // During the cooldown the same clock counts down to the next race, so the time is wrapped
        // in a phrase that says so. With no time left the tag is hidden altogether.
        const bool isBreak = race.system.Data().State == RiverRaceState::Cooldown;
        clock.GetNode().SetActive(race.system.TimeLeft() > 0s);
        clock.GetLabel().Say(isBreak ? Wording("river_race_next_in", {time.Resolve()}) : time);
    });
}

/// Every way out of a screen that shows a result pays the prize.
void AddRaceExit(Node& parent, Vec2 position, GameButton& close, UIStatePopup& state, RiverRaceSystem& system) {
    PillButton& next = AddPillButton(parent, "next", position, {});
    // Both buttons take the same route, so leaving by the close button can't skip what
    // CloseScreen() does.
    for (GameButton* button : {static_cast<GameButton*>(&next), &close})
        button->OnClick.Subscribe(parent, [&system, &state] { system.CloseScreen(state); });
    next.GetNode().Add<UIView_RiverRaceStatus>(system, [&next, &system] {
        next.GetLabel().Say(system.HasUnclaimedPrize() ? "claim" : "continue");
        next.SetColor(system.HasUnclaimedPrize() ? ButtonColor::Amber : ButtonColor::Jade);
    });
}

void AddRaceStandingPanel(Node& stage, RiverRaceSystem& system) {
    Node& panel = AddPanel(stage, PanelLook::Paper, {0, -726}, {940, 250});
    UIView_RiverRaceResultInfo& result = AddRiverRaceResultInfo(panel, {}, 820);
    Node& goal = panel.AddChild("Goal");
    Label& levelsLeft = AddLabel(goal, {}, {0, 50}, {820, 80}, styles::OneLine(styles::Body(60)));
    AddLabel(goal, "river_race_warning", {0, -42}, {820, 104}, styles::Caption());
    panel.Add<UIView_RiverRaceStatus>(system, [&result, &goal, &levelsLeft, &system] {
        // This must come first: Reload() settles whether the result is active, and the goal then
        // takes the opposite state, so the panel shows one or the other.
        result.Reload(system);
        goal.SetActive(!result.GetNode().IsActive());
        levelsLeft.Say({"river_race_levels_left", {system.LevelsLeft()}});
    });
}

// Returns the forward button, which already closes the popup, so that a caller can attach a
// further action to it.
PillButton& BuildRaceRulesPopup(Node& canvas, UIStatePopup& state, RiverRaceReferences race, Wording forward) {
    PopupFrame popup = AddPopup(canvas, state, {.title = "river_race", .size = {900, 1500}});
    AddPicture(popup.body, RaceSprite("picture_race"), {0, 420});
    AddRaceClock(popup.body, {0, 232}, race);
    Label& rules = AddLabel(popup.body, {}, {0, 108}, {730, 150}, styles::Body());
    // The data is captured by reference and read anew at each update. Without an event the text is
    // left as it was, because the number of levels comes from the active event.
    rules.GetNode().Add<UIView_RiverRaceStatus>(race.system, [&rules, &data = race.system.Data()] {
        if (data.HasEvent())
            rules.Say({"river_race_rules", {data.ActiveEvent().Levels}});
    });
    // At this scale the podium's 940 units shrink to about 733, which fits the popup's width of
    // 900.
    AddPrizePodium(popup.body, {0, -220}, race.system).SetLocalScale(0.78f);
    AddLabel(popup.body, "river_race_warning", {0, -380}, {730, 110}, styles::Caption());
    PillButton& next = AddPillButton(popup.body, "next", {0, -560}, {.text = std::move(forward)});
    next.OnClick.Subscribe(&state.GetSystem(), &UISystem::OnBack);
    popup.Finish();
    return next;
}

} // namespace

void BuildRiverRaceScreen(Node& canvas, UIStatePopup& state, RiverRaceReferences race) {
    ScreenFrame screen = AddScreen(canvas, state, {.transition = FadeTransition(250ms), .layer = layers::kPopups});
    Node& stage = screen.stage;
    AddRiverScenery(screen.root);
    AddParticles(stage, {0, -130}, Twinkles({1000, 900}));
    AddPicture(stage, CommonSprite("glow"), {0, 760}, {480, 480}).color = palette::kPaleGold;
    AddPrizePodium(stage, {0, 580}, race.system);
    std::vector<UIBehaviour_RiverRace::Lane> lanes = AddRiverLanes(stage);
    AddParticles(stage, {}, FallingPetals({1080, 2340}));

    AddRibbon(stage, "river_race", {0, kTopLeftButton.y}, 720);
    AddRaceClock(stage, {0, 912}, race);
    AddRoundButton(stage, "info", kTopRightButton, {.glyph = "icon_info"})
        .OnClick.Subscribe(&race.system, &RiverRaceSystem::ShowInfoPopup);
    AddRaceStandingPanel(stage, race.system);
    // The back button is passed in as the close button, so going back from the race also ends in
    // CloseScreen().
    AddRaceExit(stage, {0, -938}, AddBackButton(stage), state, race.system);
    screen.Finish<UIBehaviour_RiverRace>(std::move(lanes), race.system);
}

void BuildRiverRaceStartedPopup(Node& canvas, UIStatePopup& state, RiverRaceReferences race) {
    // This is a second subscriber on the button, next to the one that BuildRaceRulesPopup() added
    // to close the popup.
    BuildRaceRulesPopup(canvas, state, race, "river_race_start").OnClick.Subscribe(canvas, [race] {
        race.system.ShowMainState(false);
    });
}

void BuildRiverRaceInfoPopup(Node& canvas, UIStatePopup& state, RiverRaceReferences race) {
    BuildRaceRulesPopup(canvas, state, race, "ok");
}

void BuildRiverRaceEndedPopup(Node& canvas, UIStatePopup& state, RiverRaceReferences race) {
    // The close button is left custom because AddRaceExit() wires it below.
    PopupFrame popup =
        AddPopup(canvas, state, {.title = "river_race", .size = {900, 1100}, .close = CloseButton::Custom});
    Image& picture = AddPicture(popup.body, RaceSprite("picture_race"), {0, 220});
    UIView_RiverRaceResultInfo& result = AddRiverRaceResultInfo(popup.body, {0, -120}, 730);
    popup.body.Add<UIView_RiverRaceStatus>(race.system, [&picture, &result, &system = race.system] {
        // The picture is chosen at each update and not when the popup is built, so it follows the
        // result if that changes while the popup is open.
        picture.sprite = RaceSprite(system.IsCompleted() ? "picture_race" : "picture_adrift");
        result.Reload(system);
    });
    AddRaceExit(popup.body, {0, -360}, popup.close, state, race.system);
    popup.Finish();
}

void AddRiverRaceEntry(HomeScreen& home, RiverRaceReferences race) {
    EntryButton& entry = home.AddEntry(HomeEntry::RiverRace, "riverrace", RaceSprite("icon"), "river_race");
    // Set here as well as in the callback, so the entry is right even before the first update.
    entry.GetNode().SetActive(race.system.CanOpen());
    entry.OnClick.Subscribe(entry, [race] { race.system.ShowMainState(true); });
    entry.GetNode().Add<UIView_RiverRaceStatus>(race.system, [&entry, race] {
        const RiverRaceData& data = race.system.Data();
        entry.GetNode().SetActive(race.system.CanOpen());
        entry.Timer().SetActive(race.system.TimeLeft() > 0s);
        entry.TimerLabel().Say(RiverRaceTimeLeft(race.system, race.localization));
        const bool hasNews = data.State == RiverRaceState::New || data.IsFinished() || race.system.HasUnclaimedPrize();
        // News outweighs the cooldown: an unclaimed prize keeps the entry in colour with an alert,
        // and it turns grey only in a cooldown with nothing left to see.
        entry.SetGreyed(data.State == RiverRaceState::Cooldown && !hasNews);
        if (!hasNews)
            entry.GetBadge().Hide();
        else
            entry.GetBadge().ShowAlert();
    });
}

} // namespace zolvane
