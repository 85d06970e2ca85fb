/*
 * Builds the testers' screen section by section, plus a strip of buttons over the board itself.
 * The constructor only registers a builder with the interface; controls appear when that builder
 * gets its canvas, and it needs the game screen to be there by then. Each control holds references
 * to managers and variables owned by the other wiring structs and works on them directly, so a tap
 * here acts on the live game. The level review made on this screen is also handed to the
 * simulator's stage.
 */
#include "app/wiring/Debug.h"

#include "app/wiring/Daily.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Grove.h"
#include "app/wiring/Interface.h"
#include "app/wiring/LevelOffers.h"
#include "app/wiring/NoAds.h"
#include "app/wiring/Player.h"
#include "app/wiring/Wisdom.h"
#include "engine/Engine.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "framework/look/Buttons.h"
#include "framework/look/Fields.h"
#include "meta/daily/UIButton_DebugCompleteDailyChallenges.h"
#include "meta/grove/UIBehaviour_HarmonyGroveDebug.h"
#include "meta/wisdom/UIBehaviour_WisdomChallengeDebug.h"
#include "shell/debug/DebugScreen.h"
#include "shell/debug/QADeviceOnly.h"
#include "shell/debug/UIButton_DebugAssignVariable.h"
#include "shell/debug/UIView_DebugPlayerAttribution.h"
#include "shell/debug/UIView_DebugSimulator.h"
#include "shell/debug/UIView_Debug_LevelInfo.h"
#include "shell/debug/UIView_Debug_ReviewLevels.h"
#include "shell/noads/NoAdsScreens.h"

namespace zolvane {

namespace {

// The two column centres shared by the sections. A text field 420 wide centred on -230 spans -440
// to -20, which leaves the right half free for the button that goes with it.
constexpr float kLeft = -230;
constexpr float kRight = 230;
constexpr float kFieldWidth = 420;

/// Above the top bar, whose heading, counter and buttons fill its width, and clear of the board's top row.
constexpr float kGameStripY = 1136;
// Four buttons of 170 with three gaps of 12 take 716, so 760 leaves 22 free at each end. A fifth
// button would need a wider strip or smaller buttons.
constexpr float kGameStripWidth = 760;
constexpr Vec2 kGameButtonSize{170, 56};
constexpr float kGameButtonGap = 12;

// The handlers capture references to the managers inside `gameplay`, not copies, so they still
// reach them after this function has returned. The active game type and board are looked up at the
// tap, not when the screen is built.
void AddBoardTools(const DebugScreen& screen, Gameplay& gameplay) {
    Node& board = screen.AddSection("Board", 220);
    GameplayManager& manager = gameplay.gameplayManager;
    BoardManager& boards = gameplay.boardManager;
    AddDebugButton(board, "debug_play_board", {kLeft, 55}, "Play this board").OnClick.Subscribe(board, [&] {
        manager.RestoreGame(boards.ActiveGameType());
    });
    AddDebugButton(board, "debug_print_board", {kRight, 55}, "Print the board").OnClick.Subscribe(board, [&boards] {
        boards.ActiveVariable().Print();
    });
    AddDebugSwitch(board, "debug_review_levels", {0, -55}, "Keep the reviewed layout", gameplay.debugReviewLevels);
}

/// Over the board, on a tester's device only. Taps on them never reach the tiles below.
void AddGameDebugButtons(const GameScreen& screen, Gameplay& gameplay, UIState& debugState) {
    // On the stage, since the top bar is hidden on the first level.
    Node& strip = screen.stage.AddChild(kDebugButtonsTag, {0, kGameStripY}, {kGameStripWidth, kGameButtonSize.y});
    strip.Add<QADeviceOnly>();
    GameplayManager& manager = gameplay.gameplayManager;
    BoardManager& boards = gameplay.boardManager;
    // Each entry pairs a node name with its action. The two hint buttons share `NextMove` and
    // differ only in its flag.
    const std::array<std::pair<const char*, std::function<void()>>, 4> buttons{{
        {"debug", [&debugState] { debugState.Activate(); }},
        {"debug_win", [&manager] { manager.Debug_WinGame(); }},
        {"debug_next_move", [&boards] { boards.NextMove(false); }},
        {"debug_smart_moves", [&boards] { boards.NextMove(true); }},
    }};
    // Matched to `buttons` by index, so both arrays must keep the same order and length.
    constexpr std::array kCaptions{"Debug", "Win", "Hint", "Smart"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Centres the row on the strip: 1.5 is the middle of the indices 0 to 3. With a step of
        // 182 the buttons stand at -273, -91, 91 and 273. Another number of buttons needs another
        // middle, (count - 1) / 2.
        const float x = (static_cast<float>(i) - 1.5f) * (kGameButtonSize.x + kGameButtonGap);
        AddPillButton(strip, buttons[i].first, {x, 0},
                      {.text = Wording::Verbatim(kCaptions[i]), .size = kGameButtonSize})
            .OnClick.Subscribe(strip, buttons[i].second);
    }
}

// Only the height of `position` matters: its x is cancelled out, so the field always lands on
// `kLeft` and the button on `kRight`. The caption also names both nodes, so "level" gives
// "level_field", "level" and the text "Set level"; keep captions distinct within a parent.
void AddAssignButton(Node& parent, Vec2 position, const std::string& caption, Variable& variable) {
    TextInput& field = AddTextField(parent, caption + "_field", position + Vec2(kLeft - position.x, 0), kFieldWidth);
    PillButton& button = AddDebugButton(parent, caption, position + Vec2(kRight - position.x, 0), "Set " + caption);
    button.GetNode().Add<UIButton_DebugAssignVariable>(button, true, field, variable);
}

void AddServicesTools(const DebugScreen& screen, Framework& framework, Engine& engine) {
    Node& services = screen.AddSection("Services", 330);
    InternetReachability& reachability = framework.reachability;
    AddDebugSwitch(services, "debug_no_internet", {0, 110}, "No internet")
        .OnValueChanged.Subscribe(services, [&reachability](bool isOn) { reachability.SetFakeNoInternet(isOn); });

    // The preset applies from the next start; an empty name goes back to none.
    TextInput& preset =
        AddTextField(services, "debug_preset_field", {kLeft, 0}, kFieldWidth, Wording::Verbatim("QA preset"));
    // Shows the preset name that is already stored, so the tester sees what is chosen before
    // changing it.
    preset.SetText(engine.preferences.GetString(RemoteConfigSystem::kSAVED_PRESET_NAME));
    RemoteConfigSystem& remoteConfig = framework.remoteConfig;
    // The text is read at the tap, so whatever the field holds at that moment is what gets passed
    // on.
    AddDebugButton(services, "debug_preset", {kRight, 0}, "Use at next start").OnClick.Subscribe(services, [&] {
        remoteConfig.SetConfigsForNextLoad(preset.GetText());
    });
    AddAssignButton(services, {0, -110}, "level", framework.playerLevel);
}

} // namespace

// `simulator` is built on `simulatorStage`, so the stage has to stay declared before it in the
// header. The builder reaches the other structs by reference, and they must still exist when it
// runs.
Debug::Debug(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Player& player,
             Grove& grove, NoAds& noAds, LevelOffers& levelOffers, Daily& daily, Wisdom& wisdom)
    : debugMenu(engine.assets), simulatorStage(gameplay.boardManager),
      simulator(simulatorStage, gameplay.levelsReader) {
    framework.remoteConfig.Add(debugMenu);

    interface.AddScreens([&, this](Node& canvas) {
        const DebugScreen screen = AddDebugScreen(canvas, interface.states.debug, interface.states.home);

        // The section is 440 high around its centre, from 220 to -220. Info covers 220 to 80 and
        // Review 45 to -215, so a change of either height means moving the other.
        Node& level = screen.AddSection("Level", 440);
        AddDebugLevelInfo(level.AddChild("Info", {0, 150}, {DebugScreen::kWidth, 140}), gameplay.boardManager);
        Node& review = level.AddChild("Review", {0, -85}, {DebugScreen::kWidth, 260});
        // The stage has its review from here on, before the simulator's own view is added below.
        simulatorStage.SetReview(AddDebugReviewLevels(review, {.boardManager = gameplay.boardManager,
                                                               .levelsReader = gameplay.levelsReader,
                                                               .debugSeedVariable = gameplay.debugSeed,
                                                               .debugDifficultyVariable = gameplay.debugDifficulty,
                                                               .selectedTileIdVariable = gameplay.selectedTileId}));
        AddBoardTools(screen, gameplay);
        AddGameDebugButtons(*gameplay.screen, gameplay, interface.states.debug);
        AddDebugSimulator(screen.AddSection("Level-design simulator", UIView_DebugSimulator::kSize.y), {}, simulator);

        // The extra 110 is a row for the switch. Raising the panel by 55 puts it flush with the
        // section's top, and the switch at minus half the panel's height is the middle of the row
        // left below. For a panel 300 high, the section is 410, the panel spans 205 to -95, and
        // the switch sits at -150.
        Node& wisdomTools = screen.AddSection("Wisdom challenge", UIBehaviour_WisdomChallengeDebug::kSize.y + 110);
        AddWisdomChallengeDebug(wisdomTools, {0, 55}, wisdom.handler);
        AddDebugSwitch(wisdomTools, "debug_force_new_piece", {0, -(UIBehaviour_WisdomChallengeDebug::kSize.y / 2)},
                       "Always a new piece", wisdom.debugForceNewTile);

        Node& dailyTools = screen.AddSection("Daily challenge", 100);
        PillButton& complete = AddDebugButton(dailyTools, "debug_daily_complete", {}, "Complete the month");
        complete.GetNode().Add<UIButton_DebugCompleteDailyChallenges>(complete, daily.handler);

        // Laid out like the wisdom section: panel at the top, and a 110 row below it for the
        // switch.
        Node& groveTools = screen.AddSection("Harmony grove", UIBehaviour_HarmonyGroveDebug::kSize.y + 110);
        AddHarmonyGroveDebug(groveTools, {0, 55}, grove.handler);
        AddDebugSwitch(groveTools, "debug_grove_fill", {0, -(UIBehaviour_HarmonyGroveDebug::kSize.y / 2)},
                       "Fill the tiles", grove.debugFillTiles);

        Node& ads = screen.AddSection("Ads", 210);
        AddNoAdsDebugButtons(ads, {0, 55}, noAds.handler);
        UIStatePopup& history = levelOffers.adHistoryDebugState;
        AddDebugButton(ads, "debug_ad_history", {0, -55}, "Ad history").OnClick.Subscribe(ads, [&history] {
            history.Activate();
        });

        AddDebugPlayerAttribution(screen.AddSection("Attribution", 330), framework.attributionData, debugMenu,
                                  player.data);
        AddServicesTools(screen, framework, engine);
    });
}

} // namespace zolvane
