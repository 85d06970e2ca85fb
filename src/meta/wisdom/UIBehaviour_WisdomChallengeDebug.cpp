/*
 * Builds a panel of text fields and buttons that edit the challenge held by the handler. The
 * clicks for pieces and duplicates parse their field, change the played challenge in place and
 * save it, while those for time and events go through the handler's timer and state.
 * AddWisdomChallengeDebug creates the widgets first, hands them to the component, and subscribes
 * the buttons to it last.
 */
#include "meta/wisdom/UIBehaviour_WisdomChallengeDebug.h"

#include "board/levels/LevelLine.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/TextInput.h"
#include "framework/look/Buttons.h"
#include "framework/look/Fields.h"
#include "framework/look/Label.h"
#include "meta/wisdom/WisdomChallengeHandler.h"

#include <fmt/format.h>

#include <algorithm>

namespace zolvane {

namespace {

using Tile = WisdomChallengeData::PlayedChallenge::Tile;

constexpr int kPoolColumns = 6;
constexpr Vec2 kPoolCellSize{140, 52};
/// The first row of weights, clear of the pieces field below the second.
constexpr float kPoolTop = 312;
constexpr float kWisdomDebugFieldWidth = 200;
constexpr Vec2 kWisdomDebugButtonSize{400, 88};

/// A piece that is given back must be drawable again.
constexpr int kLeastWeight = 1;

// The pointers aim into the vector itself, so they hold only while it is not resized. A list goes
// stale once a tile's IsCollected changes, which is why the loops below build a new one each
// round.
std::vector<Tile*> TilesWhere(std::vector<Tile>& tiles, bool isCollected) {
    std::vector<Tile*> found;
    for (Tile& tile : tiles)
        if (tile.IsCollected == isCollected)
            found.push_back(&tile);
    return found;
}

// The list must not be empty, and RandomRange has to leave out its upper bound: three tiles allow
// the indices 0, 1 and 2.
Tile& AnyOf(const std::vector<Tile*>& tiles) {
    return *tiles[static_cast<size_t>(RandomRange(0, static_cast<int>(tiles.size())))];
}

// A field that does not parse counts as 0, and large parts simply carry over: "x", 1, 90 and 0 add
// up to 2 h 30 min.
std::chrono::seconds SpanOf(const std::array<TextInput*, 4>& fields) {
    const auto part = [&](size_t index) { return LevelLine::ParseInt(fields[index]->GetText()).value_or(0); };
    return std::chrono::days(part(0)) + std::chrono::hours(part(1)) + std::chrono::minutes(part(2)) +
           std::chrono::seconds(part(3));
}

} // namespace

void UIBehaviour_WisdomChallengeDebug::Activated() {
    UIBehaviour_Component::Activated();
    ReloadView();
}

void UIBehaviour_WisdomChallengeDebug::ReloadView() {
    const WisdomChallengeData::PlayedChallenge* challenge = _handler.GetPlayedChallengeData();
    if (!challenge)
        return;
    // The number of views is fixed when the panel is built, so a challenge with fewer tiles leaves
    // the rest showing a dash.
    for (size_t i = 0; i < _views.piecesPoolViews.size(); ++i)
        _views.piecesPoolViews[i]->SetText(i < challenge->tiles.size() ? fmt::format("{0}", challenge->tiles[i].Weight)
                                                                       : "-");
}

void UIBehaviour_WisdomChallengeDebug::PiecesObtainedClicked() {
    WisdomChallengeData::PlayedChallenge* challenge = _handler.GetPlayedChallengeData();
    const std::optional<int> typed = LevelLine::ParseInt(_views.piecesInputField.GetText());
    if (!challenge || !typed)
        return;
    // Clamping before the cast keeps a negative number from becoming a huge size_t: -3 turns into
    // 0, which gives all the pieces back.
    const auto target = static_cast<size_t>(std::clamp(*typed, 0, WisdomChallengeData::kPieceCount));
    // Gives back random pieces until no more than the target are owned. With 7 owned and 5 typed
    // it runs twice, and the loop after it has nothing to do.
    for (auto collected = TilesWhere(challenge->tiles, true); collected.size() > target;
         collected = TilesWhere(challenge->tiles, true)) {
        Tile& tile = AnyOf(collected);
        tile.IsCollected = false;
        tile.Count = 0;
        // HasAnyTileToCollect looks for a weight above 0, so a returned piece with weight 0 is
        // raised to 1. A higher weight stays as it is.
        tile.Weight = std::max(tile.Weight, kLeastWeight);
    }
    // Owned pieces are all tiles less the missing ones: with 12 tiles and 9 missing, 3 are owned,
    // and a target of 5 adds two. The test for an empty list ends the loop when there are fewer
    // tiles than the target, and keeps AnyOf from drawing out of nothing.
    for (auto missing = TilesWhere(challenge->tiles, false);
         !missing.empty() && challenge->tiles.size() - missing.size() < target;
         missing = TilesWhere(challenge->tiles, false)) {
        Tile& tile = AnyOf(missing);
        tile.IsCollected = true;
        tile.Count = 1;
    }
    _handler.Save();
    ReloadView();
}

void UIBehaviour_WisdomChallengeDebug::DuplicatesObtainedClicked() {
    WisdomChallengeData::PlayedChallenge* challenge = _handler.GetPlayedChallengeData();
    const std::optional<int> typed = LevelLine::ParseInt(_views.duplicatesInputField.GetText());
    if (!challenge || !typed)
        return;
    challenge->duplicates = std::max(*typed, 0);
    _handler.Save();
}

void UIBehaviour_WisdomChallengeDebug::SetTimerClicked() {
    SetTimeOffset(SpanOf(_views.timerInputFields));
}

void UIBehaviour_WisdomChallengeDebug::SetTimeOffset(std::chrono::seconds span) {
    using namespace std::chrono;
    // Time left now, less the time wanted: with 1 h left and 10 s asked for, the shift is 59 min
    // 50 s. It is negative when more time is asked for than is left.
    const seconds shift = _handler.Timer().GetRemainingTime() - span;
    // duration_cast rounds towards zero, so the parts share the sign of the shift and add up to it
    // again: -90 s becomes -1 min and -30 s.
    const auto shiftDays = duration_cast<days>(shift);
    const auto shiftHours = duration_cast<hours>(shift - shiftDays);
    const auto shiftMinutes = duration_cast<minutes>(shift - shiftDays - shiftHours);
    const seconds shiftSeconds = shift - shiftDays - shiftHours - shiftMinutes;

    // The shift is added to the offset in force, so repeated changes build on each other. Units
    // are not carried over: 50 minutes plus 20 are stored as 70.
    TimerOffset offset = _handler.Timer().TimeOffset();
    offset.d += static_cast<int>(shiftDays.count());
    offset.h += static_cast<int>(shiftHours.count());
    offset.m += static_cast<int>(shiftMinutes.count());
    offset.s += static_cast<int>(shiftSeconds.count());
    _handler.Timer().SetTimeOffset(offset);
}

void UIBehaviour_WisdomChallengeDebug::StartNextEventClicked() {
    // CheckState then starts from the locked state and not from whatever the current event had
    // reached.
    _handler.SetState(FeatureState::Locked);
    _handler.CheckState();
    // The panel stays in view on the debug screen, so it shows the new event's pieces at once.
    ReloadView();
}

// The state changes come before the timer is set, because SetTimeOffset works from the time
// remaining at the moment it is called.
void UIBehaviour_WisdomChallengeDebug::NextEventInSecondsClicked() {
    _handler.SetState(FeatureState::Locked);
    _handler.SetState(FeatureState::Cooldown);
    SetTimeOffset(kNextEventDelay);
}

UIBehaviour_WisdomChallengeDebug& AddWisdomChallengeDebug(Node& parent, Vec2 position,
                                                          WisdomChallengeHandler& handler) {
    Node& node = parent.AddChild("WisdomDebug", position, UIBehaviour_WisdomChallengeDebug::kSize);
    std::vector<Text*> pool;
    for (int i = 0; i < WisdomChallengeData::kPieceCount; ++i) {
        // Centres six columns on the node, from -2.5 × 140 = -350 to 350. Index 7 falls in column
        // 1 of the second row, at x = -210 and y = 312 - 52 = 260.
        const Vec2 cell{(static_cast<float>(i % kPoolColumns) - 2.5f) * kPoolCellSize.x,
                        kPoolTop - static_cast<float>(i / kPoolColumns) * kPoolCellSize.y};
        pool.push_back(&AddLabel(node, {}, cell, kPoolCellSize, styles::Body(36)));
        // A dash until there is an event to show.
        pool.back()->SetText("-");
    }
    std::array<TextInput*, 4> timer{};
    constexpr std::array kTimerParts{"d", "h", "m", "s"};
    // The fields stand at x = -345, -115, 115 and 345, which leaves 30 between neighbours 200
    // wide.
    for (size_t i = 0; i < timer.size(); ++i)
        timer[i] = &AddTextField(node, fmt::format("wisdom_timer_{}", kTimerParts[i]),
                                 {-345 + static_cast<float>(i) * 230, 50}, kWisdomDebugFieldWidth,
                                 Wording::Verbatim(kTimerParts[i]));

    // Hands back the button unsubscribed, as the component that its click must reach does not
    // exist until both rows are made.
    const auto addRow = [&](const char* control, float y, const char* caption, const std::string& hint) {
        TextInput& field = AddTextField(node, std::string(control) + "_field", {-230, y}, 380, Wording::Verbatim(hint));
        PillButton& button = AddPillButton(node, control, {220, y},
                                           {.text = Wording::Verbatim(caption), .size = kWisdomDebugButtonSize});
        return std::pair<TextInput*, PillButton*>(&field, &button);
    };
    const auto [pieces, piecesButton] =
        addRow("wisdom_pieces", 170, "Pieces owned", fmt::format("0 to {}", WisdomChallengeData::kPieceCount));
    const auto [duplicates, duplicatesButton] = addRow("wisdom_duplicates", -70, "Duplicates", "0 or more");
    auto& view = node.Add<UIBehaviour_WisdomChallengeDebug>(
        UIBehaviour_WisdomChallengeDebug::Views{timer, *pieces, *duplicates, std::move(pool)}, handler);
    piecesButton->OnClick.Subscribe(&view, &UIBehaviour_WisdomChallengeDebug::PiecesObtainedClicked);
    duplicatesButton->OnClick.Subscribe(&view, &UIBehaviour_WisdomChallengeDebug::DuplicatesObtainedClicked);

    const auto addButton = [&](const char* control, Vec2 at, const char* caption, auto member) {
        AddPillButton(node, control, at, {.text = Wording::Verbatim(caption), .size = kWisdomDebugButtonSize})
            .OnClick.Subscribe(&view, member);
    };
    addButton("wisdom_timer", {0, -190}, "Set time left", &UIBehaviour_WisdomChallengeDebug::SetTimerClicked);
    addButton("wisdom_next_event", {-220, -300}, "Next event",
              &UIBehaviour_WisdomChallengeDebug::StartNextEventClicked);
    addButton("wisdom_next_event_soon", {220, -300}, "Next in 10 s",
              &UIBehaviour_WisdomChallengeDebug::NextEventInSecondsClicked);
    return view;
}

} // namespace zolvane
