/*
 * Tests the path from a table file to a finished text: parsing, choice of language, filling in
 * arguments and changing letter case. Most tests use two tiny tables in a temporary folder, with
 * gaps in the French one to show the fallback to English. The tests of shipped texts read the
 * game's own tables. Errors in a template are thrown by the formatter, but the system turns them
 * into a warning and a debugging text.
 */
#include "framework/localization/LocalizationExtensions.h"
#include "framework/localization/LocalizationFormatter.h"
#include "framework/localization/LocalizationSystem.h"
#include "support/Files.h"
#include "support/FrameworkTest.h"

namespace zolvane {

namespace {

using testing::HasSubstr;

// Gives the result or the error's message as one string, so that a single table of cases covers
// both.
std::string Outcome(std::string_view text, const FormatArguments& arguments) {
    try {
        return LocalizationFormatter::Format(text, arguments);
    } catch (const FormatError& error) {
        return error.what();
    }
}

TEST(LocalizationFormatter, ExpandsOrSaysWhatIsWrong) {
    const std::string tooDeep = "Max iteration number reached. Recursive call in the format string is too deep.";
    // The arguments are 1, 2 and two texts that refer to themselves. Argument 2 expands to itself
    // for ever, and argument 3 grows tenfold in each round, so the limit has to stop it before the
    // text becomes huge. In the third case 2 is both plural and a pair, and the nested {1} is
    // expanded in its turn.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{1} of {0}", "2 of 1"},
        {R"({IsPlural(0):"many"}{IsNotPlural(0):"one"}{IsPair(0):"two"})", "one"},
        {R"({IsPlural(1):"{1} tiles"}{IsNotPlural(1):"one"}{IsPair(1):"!"})", "2 tiles!"},
        {R"({IsPlural(2):"s"})", "Argument is not an integer."},
        {R"({IsOdd(0):"s"})", "Unknown function IsOdd"},
        {"{0", "Unclosed bracket"},
        {"}{", "Unclosed bracket"},
        {"{name}", "Unknown format"},
        {"{IsPlural(0):s}", "Unknown format"},
        {"{4}", "There is no argument 4"},
        {"{2}", tooDeep},
        {"{3}", tooDeep},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Outcome(text, {1, 2, "{2}", "{3}{3}{3}{3}{3}{3}{3}{3}{3}{3}"}), expected) << text;
}

TEST(TextCase, SmartCasesLeaveSpriteTagsAlone) {
    const std::string text = R"(été <sprite name="Ad"> and <sprite name="b"> go)";
    EXPECT_EQ(ApplyCase(text, TextCase::SMART_UPPERCASE), R"(ÉTÉ <sprite name="Ad"> AND <sprite name="b"> GO)");
    EXPECT_EQ(ApplyCase(text, TextCase::Smart_TitleCase), R"(Été <sprite name="Ad"> And <sprite name="b"> Go)");
    // The plain upper case has no regard for tags and changes them as well.
    EXPECT_THAT(ApplyCase(text, TextCase::UPPERCASE), HasSubstr("<SPRITE"));
}

// Is itself the condition that tells the system whether this is the first game.
struct LocalizationTest : FrameworkTest, Condition {
    LocalizationTest() {
        std::filesystem::create_directory(folder.Path() / "text");
        // Covers the format's special cases: a heading line, the mark for a comma, a backslash and
        // n standing for a line break, and a line that ends in a carriage return.
        WriteFile(folder.Path() / "text/english.tsv",
                  "# Heading\nhello\tHello#COMMA#\\n{0}\nbye\tBye\r\ntime_format\t{0}d;{0}h;{0}m;{0}s\n");
        // The text for bye is empty and time_format is absent.
        WriteFile(folder.Path() / "text/french.tsv", "hello\tSalut {0}\nbye\t\n");
    }

    bool IsValid() const override { return isFirstGame; }

    void Start() {
        system.Initialize();
        bus.AddSystem(*system.CreateSubsystem());
        RunFrame();
    }

    bool isFirstGame = false;
    TempDir folder;
    LanguageVariable language{"Language"};
    // Declared after the folder, language and flag it is built from. The tables are written after
    // its construction, so they must not be needed before Initialize.
    LocalizationSystem system{Assets(folder.Path()), language, *this, "fr-CA"};
};

TEST_F(LocalizationTest, FirstGameTakesTheDevicesLanguageAndFallsBackToEnglish) {
    isFirstGame = true;
    Start();
    // The case is applied after the arguments are filled in, so the name is raised too. A key
    // without a text comes back unchanged, whatever the case asked for.
    EXPECT_EQ(Localize("hello", TextCase::UPPERCASE, {"Zoé"}), "SALUT ZOÉ");
    EXPECT_EQ(Localize("bye"), "Bye");
    EXPECT_EQ(Localize("unknown", TextCase::UPPERCASE), "unknown");
}

TEST_F(LocalizationTest, AnnouncesAChangeAndReplacesALanguageWithoutATable) {
    Start();
    EXPECT_EQ(Localize("hello", {0}), "Hello,\n0");

    std::string heard;
    bus.AddSubscriber(LocalizationEvents::LanguageChanged, owner, [&] { heard = Localize("hello"); });
    // No language has this number, so the device's language takes its place and is stored in the
    // variable.
    system.SetCurrentLanguage(static_cast<SystemLanguage>(99));
    RunFrame();
    // The subscriber already gets French, so the new table is in place before the announcement.
    // Without arguments the placeholder stays as it is.
    EXPECT_EQ(heard, "Salut {0}");
    EXPECT_EQ(language.Value(), SystemLanguage::French);
}

TEST_F(LocalizationTest, ATemplateErrorGivesADebuggingText) {
    Start();
    // Arguments are expanded like the template, so a lone bracket passed as one is an error.
    EXPECT_EQ(Localize("hello", {"{", 7}), "key: hello, data: {, 7");
    EXPECT_THAT(Logged(LogSeverity::Warning), testing::ElementsAre(HasSubstr("Error formatting key hello")));
}

TEST_F(LocalizationTest, TimeShowsItsLargestUnits) {
    using LocalizationExtensions::GetLocalizedTime;
    EXPECT_EQ(GetLocalizedTime(system, 2, 1, 0, 5, 9), "1d 0h");
    EXPECT_EQ(GetLocalizedTime(system, 2, 0, 0, 5, 10), "5m 10s");
    // Zero hours are passed over here, but zero seconds fill the last of the three places, as zero
    // hours do in the first case.
    EXPECT_EQ(GetLocalizedTime(system, 3, 1, 0, 5, 0), "1d 5m 0s");
    EXPECT_EQ(GetLocalizedTime(system, 2, 0, 0, 0, 0), "");
}

/// The arguments that a text shows for some number or other. Each is told by a number of its own.
std::set<int> ArgumentsShown(const std::string& text) {
    constexpr int kArguments = 5;
    constexpr int kFirstMark = 987650;
    FormatArguments marks;
    for (int index = 0; index < kArguments; ++index)
        marks.emplace_back(kFirstMark + index);

    // The marks are large numbers, so plural forms are chosen. A text that names an argument
    // beyond the five makes Format throw, which fails the test.
    const std::string result = LocalizationFormatter::Format(text, marks);
    std::set<int> shown;
    for (int index = 0; index < kArguments; ++index)
        if (result.find(marks[index].Text()) != std::string::npos)
            shown.insert(index);
    return shown;
}

TEST_F(LocalizationTest, ShippedTablesHoldTheSameKeysAndArguments) {
    const auto read = [](std::string_view name) {
        return ParseTextTable(Assets().Read(fmt::format("text/{}.tsv", name)), name);
    };
    const TextTable english = read("english");
    for (const SupportedLanguage& each : kSupportedLanguages) {
        TextTable table = read(each.name);
        for (const auto& [key, text] : english) {
            SCOPED_TRACE(fmt::format("{} in {}", key, each.name));
            // Indexing adds an empty text for an absent key, so absent and empty texts fail alike.
            EXPECT_NE(table[key], "");
            EXPECT_EQ(ArgumentsShown(table[key]), ArgumentsShown(text));
            // Whatever is left after all English keys are taken out is an extra key.
            table.erase(key);
        }
        EXPECT_THAT(table, testing::IsEmpty()) << each.name << " has keys that English lacks";
    }
    EXPECT_THAT(Logged(LogSeverity::Warning), testing::IsEmpty());
}

// French counts nothing and one alike, in the singular, which is where the formatter's plural form begins.
TEST_F(LocalizationTest, FrenchCountsZeroAndOneInTheSingular) {
    language.SetValue(SystemLanguage::French);
    LocalizationSystem shipped{Assets(), language, *this, "fr-FR"};
    shipped.Initialize();
    for (const auto& [reached, expected] :
         {std::pair{0, "0 niveau sur 20"}, {1, "1 niveau sur 20"}, {2, "2 niveaux sur 20"}})
        EXPECT_EQ(shipped.Localize("adventure_progress", TextCase::AsIs, {reached, 20}), expected);
}

} // namespace

} // namespace zolvane
