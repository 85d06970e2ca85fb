#include "engine/storage/Preferences.h"

#include "engine/core/StartupError.h"
#include "support/Files.h"
#include "support/RuntimeTest.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <thread>

namespace zolvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// While it lives, no file can be written beyond that size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_normal);
        const rlimit limited{bytes, _normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_normal);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _normal{};
};

/// While it lives, the folder and its files have only these rights. Root ignores rights, so it steps down meanwhile.
class Restricted {
public:
    Restricted(fs::path folder, fs::perms fileRights) : _folder(std::move(folder)), _user(geteuid()) {
        constexpr uid_t kNobody = 65534;
        SetRights(fs::perms(0555), fileRights);
        EXPECT_TRUE(_user != 0 || seteuid(kNobody) == 0);
    }
    ~Restricted() {
        EXPECT_EQ(seteuid(_user), 0);
        SetRights(fs::perms(0755), fs::perms(0644));
    }

private:
    void SetRights(fs::perms folderRights, fs::perms fileRights) const {
        for (const auto& entry : fs::directory_iterator(_folder))
            fs::permissions(entry, fileRights);
        fs::permissions(_folder, folderRights);
    }

    fs::path _folder;
    uid_t _user;
};

class PreferencesTest : public RuntimeTest {
protected:
    void Save(std::string_view key, std::string_view value) const {
        Preferences preferences(folder);
        preferences.SetString(key, value);
        ASSERT_TRUE(preferences.Flush());
    }

    /// Copies the file while it is still in use, so that the copy's log holds the value saved last.
    void SaveAndCopyWithLog(std::string_view key, std::string_view value, const fs::path& to) const {
        Preferences preferences(folder);
        preferences.SetString(key, value);
        ASSERT_TRUE(preferences.Flush());
        for (const std::string name : {"preferences.db", "preferences.db-wal"})
            fs::copy_file(folder / name, to / name);
    }

    /// Counts up in two large values in a child process, and kills it. Returns the last count it reported flushed.
    int CountUntilKilled(int flushes, std::chrono::microseconds thenWait) const {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        if (child == 0)
            CountForever(pipeEnds[1]);
        close(pipeEnds[1]);

        int reported = 0;
        for (int seen = 1; read(pipeEnds[0], &reported, sizeof(reported)) > 0; ++seen) {
            if (seen == flushes) {
                std::this_thread::sleep_for(thenWait);
                kill(child, SIGKILL);
            }
        }
        close(pipeEnds[0]);
        waitpid(child, nullptr, 0);
        return reported;
    }

    [[noreturn]] void CountForever(int reportTo) const {
        Preferences preferences(folder);
        for (int count = std::stoi(preferences.GetString("reward", "0")) + 1;; ++count) {
            const std::string text = std::to_string(count) + std::string(100'000, static_cast<char>('a' + count % 26));
            preferences.SetString("reward", text);
            preferences.SetString("pending", text);
            if (!preferences.Flush() || write(reportTo, &count, sizeof(count)) < 0)
                _exit(1);
        }
    }

    /// Loads the save and writes to it once, as the game does at each start; on a full disk the write fails.
    static Preferences::Values LoadAndSave(const fs::path& directory) {
        Preferences preferences(directory);
        const Preferences::Values loaded = preferences.All();
        preferences.SetString("started", "1");
        preferences.Flush();
        return loaded;
    }
    void RemoveAll() const {
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find(".damaged-") == std::string::npos)
                fs::remove(entry.path());
    }

    TempDir root;
    fs::path folder = root.Path();
    fs::path file = folder / "preferences.db";
};

TEST_F(PreferencesTest, KeepsExactlyWhatWasFlushed) {
    folder /= "new folder?/50%";
    const std::string awkward("'); DROP TABLE\0\xff", 16);
    {
        Preferences preferences(folder);
        preferences.SetString("wiped", "1");
        preferences.Flush();
        preferences.DeleteAll();
        preferences.SetString("deleted", "1");
        preferences.SetString("empty", "");
        preferences.SetString(awkward, awkward);
        preferences.Flush();
        preferences.DeleteKey("deleted");
        preferences.Flush();
        preferences.SetString("unflushed", "1");
    }
    EXPECT_THAT(Preferences(folder).All(), ElementsAre(Pair(awkward, awkward), Pair("empty", "")));
    EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(PreferencesTest, AKilledProcessLosesNoFlushAndLeavesNoHalfOfOne) {
    for (int round = 1; round <= 16; ++round) {
        const int flushed = CountUntilKilled(round, round * 53us);
        const Preferences preferences(folder);
        EXPECT_GE(std::stoi(preferences.GetString("reward")), flushed);
        EXPECT_TRUE(preferences.GetString("reward") == preferences.GetString("pending"));
    }
    EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(PreferencesTest, AFullDiskLeavesTheLastSaveAndIsTriedAgain) {
    Save("level", "1");
    const std::string board(300'000, 'x');
    const auto failToSave = [&](Preferences& preferences) {
        const FullDisk full(100'000);
        preferences.SetString("level", "2");
        preferences.SetString("saved board", board);
        return !preferences.Flush();
    };
    {
        Preferences preferences(folder);
        EXPECT_TRUE(failToSave(preferences));
        EXPECT_THAT(Logged(), ElementsAre(HasSubstr("Could not save")));
    }
    {
        Preferences preferences(folder);
        EXPECT_THAT(preferences.All(), ElementsAre(Pair("level", "1")));
        EXPECT_TRUE(failToSave(preferences));
        EXPECT_TRUE(preferences.Flush());
    }
    EXPECT_THAT(Preferences(folder).All(), ElementsAre(Pair("level", "2"), Pair("saved board", board)));
}

TEST_F(PreferencesTest, AReadOnlyDiskStillLoadsEvenAfterAKill) {
    for (const bool killed : {false, true}) {
        Save("reward", "7");
        const int expected = killed ? CountUntilKilled(1, 0us) : 7;
        std::optional<Restricted> readOnly(std::in_place, folder, fs::perms(0444));
        Preferences preferences(folder);
        EXPECT_GE(std::stoi(preferences.GetString("reward")), expected);

        preferences.SetString("reward", "0");
        EXPECT_FALSE(preferences.Flush());
        readOnly.reset();
        EXPECT_TRUE(preferences.Flush());
    }
}

TEST_F(PreferencesTest, ASaveThatCannotBeReadIsNotTakenForNone) {
    Save("level", "9");
    {
        const Restricted unreadable(folder, fs::perms::none);
        EXPECT_THROW(Preferences{folder}, StartupError);
    }
    EXPECT_EQ(Preferences(folder).GetString("level"), "9");
}

constexpr std::size_t kPageSize = 4096;
constexpr char kLeafPage = 0x0d;
constexpr char kInteriorPage = 0x05;

/// A save whose table needs more than one leaf, under a root, with one value that runs over many pages.
class DamagedSaveTest : public PreferencesTest {
protected:
    DamagedSaveTest() {
        Preferences preferences(folder);
        for (int i = 0; i < 60; ++i)
            preferences.SetString(fmt::format("entry {:02}", i), fmt::format("{:02}{}", i, std::string(100, '.')));
        preferences.SetString("board", std::string(30'000, 'b'));
        EXPECT_TRUE(preferences.Flush());
        saved = preferences.All();
    }

    static bool IsBoard(std::string_view page) { return page.substr(4, 100) == std::string(100, 'b'); }

    /// The numbers, from 1, of the pages of the file that the test picks.
    static std::vector<std::size_t> Pages(std::string_view content,
                                          const std::function<bool(std::string_view page)>& picked) {
        std::vector<std::size_t> pages;
        for (std::size_t offset = 0; offset < content.size(); offset += kPageSize)
            if (picked(content.substr(offset, kPageSize)))
                pages.push_back(offset / kPageSize + 1);
        return pages;
    }

    static std::string Zeroed(std::string content, std::size_t page) {
        return content.replace((page - 1) * kPageSize, kPageSize, kPageSize, '\0');
    }

    /// What was saved, without the entries whose key the given part of the file holds.
    Preferences::Values SavedWithout(std::string_view part, std::initializer_list<std::string_view> lost = {}) const {
        Preferences::Values kept = saved;
        std::erase_if(kept, [&](const auto& entry) { return part.find(entry.first) != std::string_view::npos; });
        for (const std::string_view key : lost)
            kept.erase(std::string(key));
        return kept;
    }

    Preferences::Values saved;
};

TEST_F(DamagedSaveTest, EveryEntryThatCanStillBeReadIsKeptAndPlaysOn) {
    const std::string good = ReadFile(file);
    const auto isLeaf = [](std::string_view page) { return page[0] == kLeafPage; };
    const std::vector<std::size_t> boardPages = Pages(good, IsBoard);
    const std::vector<std::size_t> leaves = Pages(good, isLeaf);
    ASSERT_GE(boardPages.size(), 5u);
    ASSERT_GE(leaves.size(), 2u);
    ASSERT_EQ(Pages(good, [](std::string_view page) { return page[0] == kInteriorPage; }), std::vector<std::size_t>{2});
    const std::size_t cut = boardPages[2] * kPageSize;
    const std::string_view firstLeaf = std::string_view(good).substr((leaves[0] - 1) * kPageSize, kPageSize);
    ASSERT_THAT(SavedWithout(firstLeaf).size(), testing::AllOf(testing::Gt(0u), testing::Lt(saved.size())));

    const struct {
        std::string_view damage;
        std::string content;
        Preferences::Values expected;
    } cases[] = {
        {"a zeroed page inside one value", Zeroed(good, boardPages[1]), SavedWithout({}, {"board"})},
        {"a zeroed leaf of the table", Zeroed(good, leaves[0]), SavedWithout(firstLeaf)},
        {"a zeroed root of the table", Zeroed(good, 2), saved},
        {"a zeroed first page, which holds the schema", Zeroed(good, 1), saved},
        {"a truncated file", good.substr(0, cut), SavedWithout(std::string_view(good).substr(cut), {"board"})},
        {"garbage", std::string(good.size(), 'g'), {}},
    };
    int number = 0;
    for (const auto& [damage, content, expected] : cases) {
        SCOPED_TRACE(damage);
        RemoveAll();
        WriteFile(file, content);
        {
            Preferences preferences(folder);
            EXPECT_EQ(preferences.All(), expected);
            EXPECT_TRUE(preferences.WasSalvaged());
            preferences.SetString("after", "1");
            EXPECT_TRUE(preferences.Flush());
        }
        Preferences::Values played = expected;
        played.emplace("after", "1");
        const Preferences again(folder);
        EXPECT_EQ(again.All(), played);
        EXPECT_FALSE(again.WasSalvaged());
        EXPECT_TRUE(ReadFile(file.string() + ".damaged-" + std::to_string(++number)) == content);
    }
}

TEST_F(DamagedSaveTest, TheLogIsReadWithTheDamagedFile) {
    // The newest saves are in the log, which the damaged file's pages must not override.
    const TempDir copy;
    SaveAndCopyWithLog("entry 59", "in the log", copy.Path());
    saved["entry 59"] = "in the log";
    saved.erase("board");
    const fs::path copied = copy.Path() / "preferences.db";
    const std::string content = ReadFile(copied);
    WriteFile(copied, Zeroed(content, Pages(content, IsBoard).at(1)));
    EXPECT_EQ(Preferences(copy.Path()).All(), saved);
    EXPECT_THAT(Logged(LogSeverity::Warning), testing::Contains(HasSubstr("Recovered 60 entries")));
    EXPECT_THAT(Logged(LogSeverity::Warning), testing::Contains(HasSubstr("Lost the entries \"board\"")));
}

TEST_F(DamagedSaveTest, AnEntryWhoseKeyCannotBeReadIsCountedAmongTheLost) {
    std::string content = ReadFile(file);
    // The table's record, where the value follows the key; the index's record follows it with a row number.
    const std::size_t key = content.find("entry 0505.");
    ASSERT_NE(key, std::string::npos);
    // The record's header, three bytes before its key, now claims more bytes than the record holds.
    content[key - 4] = 0x7f;
    WriteFile(file, content);
    EXPECT_EQ(Preferences(folder).All(), SavedWithout("entry 05"));
    EXPECT_THAT(Logged(LogSeverity::Warning),
                testing::Contains(HasSubstr("Lost 1 entries whose keys could not be read")));
}

TEST_F(DamagedSaveTest, ADiskThatCannotTakeTheRecoveredSaveLeavesTheDamagedOneInPlace) {
    const std::string damaged = Zeroed(ReadFile(file), 2);
    WriteFile(file, damaged);
    {
        const FullDisk full(kPageSize);
        EXPECT_EQ(LoadAndSave(folder), saved);
    }
    EXPECT_TRUE(ReadFile(file) == damaged);
    EXPECT_EQ(LoadAndSave(folder), saved);
    EXPECT_TRUE(ReadFile(file.string() + ".damaged-1") == damaged);
}

TEST_F(PreferencesTest, EachFileOfADamagedSaveIsKeptUnderANumberNoneOfThemHad) {
    // The first damage keeps only a log, the second a file with its log and a journal.
    WriteFile(folder / "preferences.db-wal", "first log");
    EXPECT_THAT(LoadAndSave(folder), IsEmpty());
    WriteFile(file, "second file, not a database but long enough to be taken for one");
    WriteFile(folder / "preferences.db-wal", "second log");
    WriteFile(folder / "preferences.db-journal", "second journal");
    EXPECT_THAT(LoadAndSave(folder), IsEmpty());

    const std::pair<std::string_view, std::string_view> kept[] = {{".damaged-1-wal", "first log"},
                                                                  {".damaged-2", "second file"},
                                                                  {".damaged-2-wal", "second log"},
                                                                  {".damaged-2-journal", "second journal"}};
    for (const auto& [name, content] : kept)
        EXPECT_THAT(ReadFile(file.string() + std::string(name)), testing::StartsWith(content)) << name;
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
    EXPECT_THAT(Logged(LogSeverity::Warning),
                testing::Contains(HasSubstr("kept as " + file.string() + ".damaged-2, " + file.string() +
                                            ".damaged-2-wal, " + file.string() + ".damaged-2-journal")));
}

TEST_F(PreferencesTest, ARecoveryCutShortIsFinishedAtTheNextStart) {
    // Killed once the damaged file was renamed, before its log was and the new file took its place.
    Save("level", "19");
    fs::rename(file, file.string() + ".recovered");
    WriteFile(folder / "preferences.db-wal", "the damaged file's log");
    EXPECT_THAT(Preferences(folder).All(), ElementsAre(Pair("level", "19")));
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1-wal"), "the damaged file's log");

    // Killed once the damaged file was renamed, under the number after that of an earlier damage: its log joins it.
    const TempDir copy;
    SaveAndCopyWithLog("level", "20", copy.Path());
    const fs::path copied = copy.Path() / "preferences.db";
    WriteFile(copied.string() + ".damaged-1", "an earlier damage");
    fs::rename(copied, copied.string() + ".damaged-2");
    fs::copy_file(file, copied.string() + ".recovered");
    const std::string log = ReadFile(copied.string() + "-wal");
    EXPECT_THAT(Preferences(copy.Path()).All(), ElementsAre(Pair("level", "20")));
    EXPECT_TRUE(ReadFile(copied.string() + ".damaged-2-wal") == log);
    EXPECT_EQ(ReadFile(copied.string() + ".damaged-1"), "an earlier damage");
    EXPECT_FALSE(fs::exists(copied.string() + ".damaged-3-wal"));

    // A replacement that still has its journal was cut short while it was built, and is not taken.
    Save("level", "20");
    fs::rename(file, file.string() + ".recovered");
    WriteFile(file.string() + ".recovered-journal", "a transaction under way");
    EXPECT_THAT(Preferences(folder).All(), IsEmpty());
}

TEST_F(PreferencesTest, ARecoveryCutShortBesideAnEarlierDamageKeepsTheLogUnderItsOwnNumber) {
    // An earlier damage kept only a main file. Only the log was left of this one, and the game was killed once its
    // replacement was whole, before the log was set aside: it must not join the earlier file.
    Save("level", "19");
    WriteFile(file.string() + ".damaged-1", "an earlier damage");
    fs::rename(file, file.string() + ".recovered-2");
    WriteFile(folder / "preferences.db-wal", "the damaged file's log");
    EXPECT_THAT(Preferences(folder).All(), ElementsAre(Pair("level", "19")));
    EXPECT_EQ(ReadFile(file.string() + ".damaged-2-wal"), "the damaged file's log");
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "an earlier damage");
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1-wal"));
}

TEST_F(PreferencesTest, ARecoveredSaveThatAFullDiskCutShortIsBuiltAgain) {
    // Only the log is left of this damaged save, so no renamed file beside the replacement tells that it was finished.
    const TempDir copy;
    SaveAndCopyWithLog("level", "19", copy.Path());
    fs::remove(copy.Path() / "preferences.db");
    {
        const FullDisk full(0);
        EXPECT_THAT(LoadAndSave(copy.Path()), ElementsAre(Pair("level", "19")));
    }
    EXPECT_THAT(LoadAndSave(copy.Path()), ElementsAre(Pair("level", "19")));
    EXPECT_TRUE(fs::exists(copy.Path() / "preferences.db.damaged-1-wal"));
}

TEST_F(PreferencesTest, AStrayJournalBesideASaveWithALogIsPassed) {
    const TempDir copy;
    SaveAndCopyWithLog("level", "19", copy.Path());
    WriteFile(copy.Path() / "preferences.db-journal", "x");
    {
        // Where the disk cannot be written, the save is read from a copy that leaves the journal behind.
        const Restricted readOnly(copy.Path(), fs::perms(0444));
        Preferences preferences(copy.Path());
        EXPECT_EQ(preferences.GetString("level"), "19");
        EXPECT_THAT(Logged(), ElementsAre(HasSubstr("cannot be saved")));
    }
    EXPECT_EQ(Preferences(copy.Path()).GetString("level"), "19");
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(PreferencesTest, ASecondInstanceIsRefused) {
    Preferences first(folder);
    EXPECT_THAT([&] { Preferences second(folder); },
                testing::ThrowsMessage<StartupError>(HasSubstr("already running")));
    first.SetString("level", "1");
    EXPECT_TRUE(first.Flush());
}

} // namespace
} // namespace zolvane
