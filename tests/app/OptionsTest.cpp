/*
 * Runs the command line parser on whole argument lists and checks both outcomes: the options it
 * fills in, and the error it throws for a bad value, a bad settings file or an option the program
 * does not take.
 */
#include "app/Options.h"

#include "engine/core/StartupError.h"
#include "support/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace zolvane {
namespace {

// The parser expects the program's name first, as in argv. An empty result makes value() throw,
// which fails the test.
Options Parse(Program program, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "zolvane");
    return ParseOptions(program, arguments).value();
}

TEST(OptionsTest, ReadsEveryOption) {
    const TempDir folder;
    const std::string settings = folder.Path() / "settings.json";
    WriteFile(settings, R"({"support_url": "https://example.test", "attribution": {"network": "organic"}})");

    const Options options = Parse(Program::Driver, {"--data-dir", "saves", "--settings", settings.c_str(), "--size",
                                                    "720x1280", "--now", "2028-02-29T23:59:58", "--random-seed", "0"});
    EXPECT_EQ(options.engine.dataDirectory, "saves");
    EXPECT_EQ(options.settings.supportUrl, "https://example.test");
    // The object is kept as compact JSON text, without the space that the file has after the
    // colon.
    EXPECT_EQ(options.settings.attribution.text, R"({"network":"organic"})");
    EXPECT_EQ(options.engine.size, Vec2Int(720, 1280));
    // 2028 is a leap year, so two seconds before 1 March is 29 February, 23:59:58.
    EXPECT_EQ(options.engine.now, std::chrono::sys_days(std::chrono::year(2028) / 3 / 1) - 2s);
    EXPECT_EQ(options.engine.randomSeed, 0u);

    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Parse(Program::Game, {}).engine.dataDirectory, "/data/zolvane");
}

TEST(OptionsTest, RefusesBadArgumentsInOneLine) {
    const TempDir folder;
    const std::string notAnObject = folder.Path() / "settings.json";
    WriteFile(notAnObject, "[1]");
    const std::string pipe = folder.Path() / "pipe";
    // Opening a pipe for reading waits for a writer, and none ever comes, so a parser that merely
    // opened the file would hang here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string tooLarge = folder.Path() / "large.json";
    WriteFile(tooLarge, std::string(DeploymentSettings::kMaxFileBytes + 1, ' '));

    const std::vector<const char*> cases[] = {
        {"--size", "540"},
        {"--size", "0x0"},
        {"--size", "540x1170x2"},
        {"--now", "2026-02-30T12:00:00"},
        {"--now", "2026-03-20T12:60:00"},
        {"--now", "2026-03-20"},
        {"--random-seed", "lucky"},
        {"--settings", "/no/such/file"},
        {"--settings", folder.Path().c_str()},
        {"--settings", notAnObject.c_str()},
        {"--settings", pipe.c_str()},
        {"--settings", "/dev/zero"},
        {"--settings", tooLarge.c_str()},
        {"--unknown"},
    };
    for (const auto& arguments : cases)
        EXPECT_THAT([&] { Parse(Program::Driver, arguments); },
                    testing::ThrowsMessage<StartupError>(testing::Not(testing::HasSubstr("\n"))))
            << arguments.back();
    // The driver accepts this same option above; the game refuses it.
    EXPECT_THROW(Parse(Program::Game, {"--random-seed", "1"}), StartupError);
}

} // namespace
} // namespace zolvane
