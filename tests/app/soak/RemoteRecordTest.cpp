#include "app/shell/ShellTest.h"

#include <fmt/core.h>

#include <map>
#include <sstream>

namespace zolvane {
namespace {

/// One shipped record, as the remote service might spoil it.
struct SpoiltRecord {
    std::string key;
    std::string variant;
    /// The record's text in the remote document.
    std::string value;
};

constexpr std::int64_t kHugeInteger = 2'147'483'647;
constexpr double kHugeReal = 1e9;

/// The record with each of its numbers replaced, wherever they are nested.
nlohmann::json WithEveryNumber(nlohmann::json record, std::int64_t integer, double real) {
    if (record.is_number_float())
        return real;
    if (record.is_number())
        return integer;
    if (!record.is_structured())
        return record;
    for (nlohmann::json& element : record)
        element = WithEveryNumber(std::move(element), integer, real);
    return record;
}

std::vector<SpoiltRecord> SpoiltRecords() {
    std::vector<SpoiltRecord> records;
    for (const auto& file : std::filesystem::directory_iterator(FixturePath("../assets/config"))) {
        const std::string key = file.path().stem().string();
        const nlohmann::json shipped = nlohmann::json::parse(ReadFile(file.path()));
        records.push_back({key, "Empty", "{}"});
        records.push_back({key, "Null", "null"});
        records.push_back({key, "Garbage", nlohmann::json("]{ not : a record").dump()});
        const std::array numbers{std::tuple{"Huge", kHugeInteger, kHugeReal},
                                 std::tuple{"Negative", -kHugeInteger, -kHugeReal},
                                 std::tuple{"Zero", std::int64_t{0}, 0.0}};
        for (const auto& [variant, integer, real] : numbers)
            if (const nlohmann::json changed = WithEveryNumber(shipped, integer, real); changed != shipped)
                records.push_back({key, variant, changed.dump()});
    }
    std::ranges::sort(records, {}, [](const SpoiltRecord& record) { return record.key + record.variant; });
    return records;
}

void PrintTo(const SpoiltRecord& record, std::ostream* out) {
    *out << record.key << " as " << record.value;
}

/// Records whose fields are checked one by one where they are used log their own fallbacks there.
const std::map<std::string, std::string, std::less<>> kOwnChecks{
    {"harmony_grove", "[GROVE] "}, {"power_ups", "The record \"power_ups\" has no entry"}};

/// Each remote record spoilt in turn: the game still starts, and a level can be played by tapping.
class RemoteRecordTest : public ShellTest, public testing::WithParamInterface<SpoiltRecord> {
protected:
    void SetUp() override {
        options.engine.console = LogOutput::Console::Stderr;
        testing::internal::CaptureStderr();
    }

    void TearDown() override { ExpectOnlyTheFallbackLogged(testing::internal::GetCapturedStderr()); }

    /// Only the record's own fallback may be logged as an error.
    void ExpectOnlyTheFallbackLogged(const std::string& console) {
        const std::string& key = GetParam().key;
        const std::string fallback = "Error deserializing " + key + " ";
        const auto ownCheck = kOwnChecks.find(key);
        std::istringstream lines(console);
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("error: "))
                continue;
            const bool isOwn = line.find(fallback) != std::string::npos ||
                               (ownCheck != kOwnChecks.end() && line.find(ownCheck->second) != std::string::npos);
            EXPECT_TRUE(isOwn) << line;
        }
    }

    /// As a player would: closes whatever opens over the level and taps free tiles, until the level is won or the
    /// player is stuck. Returns how many tiles were taken.
    int PlayByTapping() {
        constexpr int kMostSteps = 600;
        bool isDealt = false;
        const Owner listener;
        GetGameplay().gameplayStarted.Subscribe(listener, [&] { isDealt = true; });
        Press("next");
        int taken = 0;
        for (int step = 0; step < kMostSteps; ++step) {
            const std::string state = StateName();
            if (isDealt && (Board().GameFinished() || state == "NoMoves"))
                return taken;
            if (state != "Game") {
                if (CanTap("close"))
                    driver->TapControl("close");
                driver->Wait(300ms);
                continue;
            }
            const TileList hint = isDealt ? Board().HintMove(false, Board().Seed, false) : TileList();
            const TileList free =
                TileUtils::Where(hint.empty() ? Board().BoardTiles() : hint, &TileData::IsInteractable);
            if (!isDealt || GetGameplay().inputs.GameplayBlocked() || free.empty()) {
                driver->Wait(100ms);
                continue;
            }
            driver->TapTile(free.front()->ID());
            ++taken;
            WaitForTiles();
        }
        throw std::runtime_error("The level was neither won nor lost, in the state " + StateName());
    }
};

TEST_P(RemoteRecordTest, TheGameStartsAndALevelCanBePlayed) {
    const SpoiltRecord& record = GetParam();
    SetRemoteValues(fmt::format(R"({{"{}": {}}})", record.key, record.value));
    StartAt(kPlainLevel);
    Await("home", [this] { return StateName() == "Home" && CanTap("next"); });
    EXPECT_GT(PlayByTapping(), 0);
    Await("a way on", [this] { return !driver->Controls().empty(); });
}

INSTANTIATE_TEST_SUITE_P(EachRecord, RemoteRecordTest, testing::ValuesIn(SpoiltRecords()),
                         [](const testing::TestParamInfo<SpoiltRecord>& info) {
                             return info.param.key + "_" + info.param.variant;
                         });

} // namespace
} // namespace zolvane
