/*
 * Checks the configuration records against the default files shipped with the game, and then the
 * queries that the records answer. The defaults are read, turned into a record and written back,
 * so a difference between the file and the record's fields shows up in the text. The query tests
 * build small records by hand and try the edges: levels out of range, letter case, unknown values
 * and empty records.
 */
#include "framework/config/AutoCompleteData.h"
#include "framework/config/CallToActionData.h"
#include "framework/config/ClearBarTutorialDataConfig.h"
#include "framework/config/DailyChallengeConfig.h"
#include "framework/config/DebugMenuDataConfig.h"
#include "framework/config/DelayNoAdOptionData.h"
#include "framework/config/ExtraTilesData.h"
#include "framework/config/HarmonyGroveConfig.h"
#include "framework/config/HarmonyGroveFlowConfig.h"
#include "framework/config/InterstitialPlacementsData.h"
#include "framework/config/LevelsProgressionData.h"
#include "framework/config/NoAdsOffersData.h"
#include "framework/config/OnboardingQuotesConfig.h"
#include "framework/config/PowerUpsData.h"
#include "framework/config/ProgressRewardsConfig.h"
#include "framework/config/SettingsDefaultsData.h"
#include "framework/config/SpecialAdOffersData.h"
#include "framework/config/SpecialTilesVisualsConfig.h"
#include "framework/config/ThemesDataConfig.h"
#include "framework/config/TileFeedbackData.h"
#include "framework/config/WisdomChallengeConfig.h"
#include "framework/remote/BoolVariable_Configurable.h"

#include <gmock/gmock.h>

namespace zolvane {
namespace {

/// A misspelt key would be ignored, and its field silently left at zero.
template <typename Record>
void ExpectDefaultHasExactlyTheRecordsKeys() {
    // A key the record does not know is lost on the way through it, and a field the file leaves
    // out appears in the written text, so the comparison fails either way.
    const std::string text = ReadDefaultConfig(Assets(), Record::kRemoteKey);
    // Both texts go through the same reading, so that they are compared in one form.
    const auto normalized = [](std::string_view json) { return FromJson<RawJson>(json).text; };
    EXPECT_EQ(normalized(ToJson(FromJson<Record>(text))), normalized(text)) << Record::kRemoteKey;
}

template <typename... Records>
void ExpectCompleteDefaults() {
    (ExpectDefaultHasExactlyTheRecordsKeys<Records>(), ...);
}

TEST(ConfigRecordsTest, ShippedDefaultsAreComplete) {
    ExpectCompleteDefaults<AutoCompleteData, CallToActionData, ClearBarTutorialDataConfig, DailyChallengeConfig,
                           DebugMenuDataConfig, DelayNoAdOptionData, ExtraTilesData, HarmonyGroveConfig,
                           HarmonyGroveFlowConfig, InterstitialPlacementsData, NoAdsOffersData, OnboardingQuotesConfig,
                           PowerUpsData, ProgressRewardsConfig, SettingsDefaultsData, SpecialAdOffersData,
                           SpecialTilesVisualsConfig, ThemesDataConfig, TileFeedbackData, WisdomChallengeConfig>();
}

TEST(ConfigRecordsTest, TheProgressionRepeatsAfterItsOpening) {
    // Levels 1 to 3 use the opening list, and later ones go round the second list.
    const auto progression = FromJson<LevelsProgressionData>(
        R"({"onboarding":[{"id":1},{"id":2},{"id":3}],"after_onboarding":[{"id":10},{"id":11},{"id":12}]})");

    // Level 7 is the fourth after the opening, and 3 % 3 = 0 brings back the first entry, 10.
    // Levels below 1 get that entry too, and INT_MIN shows that the index arithmetic copes with
    // the smallest number.
    for (const auto& [level, id] : {std::pair{2, 2}, {4, 10}, {6, 12}, {7, 10}, {0, 10}, {INT_MIN, 10}})
        EXPECT_EQ(progression.GetProgressionData(level)->id, id) << level;
    // With both lists empty there is nothing to repeat, and a caller gets null.
    EXPECT_EQ(LevelsProgressionData().GetProgressionData(1), nullptr);
}

TEST(ConfigRecordsTest, QueriesMatchAsLooselyAsTheyShould) {
    const auto powerUps = FromJson<PowerUpsData>(R"({"power_ups":[{"name":"EXTRA_slot","power":2}]})");
    // Names match whatever their letter case. The result points into the record's own list, so it
    // lives no longer than the record.
    EXPECT_EQ(powerUps.Get(PowerUps::Extra_Slot), &powerUps.power_ups[0]);
    EXPECT_EQ(powerUps.Get(PowerUps::Bomb), nullptr);

    const InterstitialPlacementsData placements{.Daily = {"level_end"}};
    EXPECT_TRUE(placements.HasPlacement(GameType::Daily, "level_end"));
    // Placements, unlike power-up names, must match in letter case as well.
    EXPECT_FALSE(placements.HasPlacement(GameType::Daily, "Level_End"));
    EXPECT_FALSE(placements.HasPlacement(GameType::Unknown, "level_end"));

    EXPECT_TRUE((ProgressRewardsConfig{.enabled = true, .unlock_level = 0}.IsAvailable(0)));
    EXPECT_FALSE((ProgressRewardsConfig{.enabled = true, .unlock_level = 2}.IsAvailable(0)));

    BoolVariable_Configurable toGameplay(Assets(), "first_launch_to_gameplay");
    // The expected values alternate, so each load has to change the variable. In particular, maybe
    // comes after a true value, which shows that unreadable text turns the variable off and does
    // not keep the earlier value.
    for (const auto& [text, isOn] : {std::pair{"0", false}, {"True", true}, {"maybe", false}, {"1", true}}) {
        toGameplay.Serialized_Load(text);
        EXPECT_EQ(toGameplay.Value(), isOn) << text;
    }
}

} // namespace

} // namespace zolvane
