#include "engine/storage/Preferences.h"

#include "engine/core/StartupError.h"
#include "support/Files.h"
#include "support/RuntimeTest.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

TEST_F(PreferencesTest, EachDamagedFileIsKeptUnderItsOwnName) {
    Save("board", std::string(50'000, 'x'));
    const std::string good = ReadFile(file);
    const std::string damaged[] = {"not a database, but long enough to be taken for one",
                                   good.substr(0, good.size() / 2),
                                   std::string(good).replace(4096, 8192, 8192, '\xff')};
    int number = 0;
    for (const std::string& content : damaged) {
        WriteFile(file, content);
        Save("level", "1");
        EXPECT_THAT(Preferences(folder).All(), ElementsAre(Pair("level", "1")));
        EXPECT_TRUE(ReadFile(file.string() + ".damaged-" + std::to_string(++number)) == content);
    }
    EXPECT_THAT(Logged(), testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("damaged"))));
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
