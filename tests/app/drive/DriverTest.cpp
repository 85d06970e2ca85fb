/*
 * Drives the game by text commands, one line each, and checks the JSON that comes back. Run
 * returns the answer as it is, while Do also expects it to report success. The clock and the
 * frames advance through commands, so times and frame counts can be compared exactly.
 */
#include "../GameTest.h"
#include "app/drive/Commands.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"

#include <nlohmann/json.hpp>

namespace zolvane {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;

class DriverTest : public GameTest {
protected:
    json Run(std::string_view line) { return json::parse(RunCommand(*driver, line)); }

    json Do(std::string_view line) {
        json answer = Run(line);
        EXPECT_EQ(answer.at("ok"), true) << line << ": " << answer;
        return answer;
    }

    /// Above whatever the game shows.
    Node& AddOnTop(Vec2 position) {
        return GetEngine().scenes.Overlay().CanvasRoot().AddChild("Probe", position, {400, 200});
    }

    // Takes a signal with any arguments and drops them. The name is kept as a pointer until the
    // signal fires, so it should be a literal.
    template <typename AnySignal>
    void Record(AnySignal& signal, const char* name) {
        signal.Subscribe(listener, [this, name](auto...) { events.emplace_back(name); });
    }

    std::vector<std::string> events;
    Owner listener;
};

TEST_F(DriverTest, TimePassesOnlyInCommandsAndNoFramesRunWhilePaused) {
    Start();
    const DateTime start = Clock::Current().UtcNow();
    Do("wait 2");
    Do("skip 3600");
    Do("pause");
    Do("wait 10");
    EXPECT_EQ(Run("tap 1 1").at("ok"), false);
    Do("resume");
    Do("wait 0.5");

    // 2 + 3600 + 10 + 0.5 seconds. Time goes on during the pause, and the refused tap takes none.
    EXPECT_EQ(Clock::Current().UtcNow() - start, 3'612'500ms);
    const json stats = Do("stats");
    // The waits of 2 and 0.5 seconds at 60 frames a second. Neither the skip nor the wait while
    // paused draws a frame.
    EXPECT_EQ(stats.at("frames"), 150);
    EXPECT_GT(stats.at("draw_calls_max"), 0);
    // Reading the counters resets them.
    EXPECT_EQ(Do("stats").at("frames"), 0);
    EXPECT_EQ(Do("state").at("errors"), 0);
}

TEST_F(DriverTest, TapsAndTypingReachControlsThroughThePointerPath) {
    Start();
    Record(AddOnTop({200, 400}).Add<Button>("probe").OnClick, "click");
    Node& fieldNode = AddOnTop({0, -400});
    auto& field = fieldNode.Add<TextInput>("field", fieldNode.Add<Text>("", TextStyle{}));

    // The node is placed from the centre of the canvas with y upwards, while the driver counts
    // from the top with y downwards.
    EXPECT_THAT(Do("controls").at("controls"), Contains(json{{"name", "probe"}, {"x", 370}, {"y", 385}}));
    Do("tap 370 385");
    Do("tap-control probe");
    // A press that is dragged off the button and released elsewhere is no click, so the count
    // stays at two.
    for (const char* draggedOff : {"touch 1 down 370 385", "touch 1 move 5 5", "touch 1 up 5 5"})
        Do(draggedOff);
    EXPECT_THAT(events, ElementsAre("click", "click"));

    Do("tap-control field");
    // The rest of the line is taken as it stands, with its double space and quotes.
    Do("type thé  \"vert\"");
    EXPECT_EQ(field.GetText(), "thé  \"vert\"");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_THAT(Do("texts").at("texts"), Contains(json{{"text", field.GetText()}, {"clipped", false}}));
}

TEST_F(DriverTest, ABadLineIsAnsweredWithAnErrorAndDoesNothing) {
    Start();
    for (const char* line : {"", "dance", "\xff", "wait", "wait -1", "wait nan", "wait 1e30", "wait 1 2", "wait 1s",
                             "tap 5", "tap 1e300 0", "touch 0 hover 1 1", "touch -1 down 1 1", "tap-control nothing",
                             "type hello", "back now", "shot", "shot a.png"}) {
        // The answer must be valid JSON even when the line is not valid UTF-8, or parsing it here
        // would throw.
        const json answer = Run(line);
        EXPECT_EQ(answer.at("ok"), false) << line;
        EXPECT_NE(answer.at("error"), "") << line;
    }
    EXPECT_EQ(Do("stats").at("frames"), 0);
}

TEST_F(DriverTest, TheLifeCycleIsRaisedOnceEachAndOnlyQuittingSaves) {
    Start();
    GetEngine().preferences.SetString("probe", "killed");
    // Starting again without quitting stands for a kill, so the unsaved value is lost.
    Start();
    EXPECT_FALSE(GetEngine().preferences.HasKey("probe"));

    Application& application = GetEngine().application;
    Record(application.OnPause, "pause");
    Record(application.OnResume, "resume");
    Record(application.OnBackKey, "back");
    Record(application.OnQuit, "quit");
    application.OnQuit.Subscribe(listener, [&] { GetEngine().preferences.SetString("probe", "saved"); });
    for (const char* line : {"pause", "pause", "resume", "resume", "back"})
        Do(line);
    application.Quit();
    Do("wait 1");
    EXPECT_TRUE(driver->HasQuit());

    Restart();
    EXPECT_THAT(events, ElementsAre("pause", "resume", "back", "quit"));
    EXPECT_EQ(GetEngine().preferences.GetString("probe"), "saved");
}

TEST_F(DriverTest, AShotShowsTheScreenAlsoAfterARestart) {
    // The options must be set before Start, which creates the engine from them.
    options.engine.display = Display::OffScreen;
    options.engine.size = {108, 234};
    Start();
    Restart();
    AddOnTop({0, 1000}).Add<Image>(Sprite{}, Color::Hex(0xff0000));
    const std::filesystem::path file = folder.Path() / "a shot.png";
    Do("shot " + file.string());

    const Bitmap shot = Bitmap::DecodePng(ReadFile(file));
    ASSERT_EQ(shot.size, Vec2Int(108, 234));
    // The probe lies 1000 units above the centre. At ten units to a pixel that is 100 pixels above
    // row 117, the middle of 234, hence row 17. Column 54 is the middle of 108.
    const std::span probe(&shot.pixels[(17 * 108 + 54) * Bitmap::kBytesPerPixel], Bitmap::kBytesPerPixel);
    EXPECT_THAT(probe, ElementsAre(255, 0, 0, 255));
    EXPECT_EQ(Run("shot /no/such/folder/a.png").at("ok"), false);
}

} // namespace
} // namespace zolvane
