/*
 * Values are written through `Preferences`, the storage is reopened as if the program had started
 * again, and what comes back from the disk is compared. Forked child processes are cut off or
 * killed in the middle of a save, which the test process could not survive itself. Other tests
 * damage, remove or block the file by hand. `Record` joins two values saved together, so a mixture
 * of an old and a new save shows up as a wrong pair.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/loop/application.h"
#include "engine/scene/component.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "engine/storage/temporary_folder.h"
#include "tests/support/expected_log.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { Restart(); }

    // Opening the same folder again drops what is in memory, so later reads show only what reached
    // the disk.
    void Restart() const { Storage::Open(_folder.Path() / "data"); }
    static std::filesystem::path File() { return Storage::DataFolder() / "preferences.json"; }

    static void SaveRecord(int coins, std::string_view baby) {
        Preferences::SetInt("coins", coins);
        Preferences::SetString("baby", baby);
        Preferences::Save();
    }
    // A missing number reads as 0 and a missing name as empty: with only the coins deleted the
    // result is "Tiba0".
    static std::string Record() {
        return Preferences::GetString("baby") + std::to_string(Preferences::GetInt("coins"));
    }

    /// Saves in a process that the system kills when the file reaches `limit` bytes. Answers whether it got through.
    static bool SaveUntilByte(rlim_t limit) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit size{limit, limit};
            // The signal's default action would end the child too, but may leave a core dump. The
            // handler turns it into exit status 1.
            std::signal(SIGXFSZ, [](int) { _exit(1); });
            // Holds for the child alone. A write stops at the limit, and going on from there
            // raises the signal, so the file is really left at that length.
            setrlimit(RLIMIT_FSIZE, &size);
            SaveRecord(60, "Panda");
            // Leaves without running destructors or exit handlers, since the child holds copies of
            // the parent's objects, the temporary folder among them.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Zero means a normal exit with code 0; both a signal and the handler's code give
        // something else.
        return status == 0;
    }

private:
    TemporaryFolder _folder;
};

TEST_F(PreferencesTest, ValuesReachTheDiskAtTheFramesEndAndKeepTheirTypes) {
    const std::string text = "<a b=\"Сookies\">\n\\</a>";
    Preferences::SetInt("count", -7);
    // A whole number saved as a float must stay one: below, `GetInt` finds no int there and
    // answers its default, 5.
    Preferences::SetFloat("whole", 1.0f);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("record", text);
    // No `Save` is called; the end of the frame does it.
    RunFrames();
    Restart();

    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1.0f);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("record"), text);
    EXPECT_EQ(Preferences::GetInt("whole", 5), 5);
    EXPECT_EQ(Preferences::GetFloat("count", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetString("count", "none"), "none");
}

TEST_F(PreferencesTest, DeletionsAreSavedAndAnUnchangedValueWritesNothing) {
    SaveRecord(50, "Tiba");
    Preferences::DeleteKey("coins");
    RunFrames();
    Restart();
    EXPECT_EQ(Record(), "Tiba0");

    Preferences::DeleteAll();
    RunFrames();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("baby"));

    SaveRecord(50, "Tiba");
    // With the file gone, a save that did write would bring it back. Storing equal values must
    // not.
    std::filesystem::remove(File());
    SaveRecord(50, "Tiba");
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(PreferencesTest, WhatThePauseAndQuitHooksWriteIsSavedWithoutAnotherFrame) {
    struct Saver : Component {
        void OnAppPause(bool) override { Preferences::SetInt("paused", 1); }
        void OnAppQuit() override { Preferences::SetInt("quit", 1); }
    };
    NewScene().Create("Saver").Add<Saver>();

    // No frame runs between the hook and `Restart`, so the save has to follow the hook itself.
    Application::SetPaused(true);
    Restart();
    EXPECT_TRUE(Preferences::HasKey("paused"));
    Application::Quit();
    Restart();
    EXPECT_TRUE(Preferences::HasKey("quit"));
}

TEST_F(PreferencesTest, AWriteCutOffAtAnyByteLeavesTheOldValuesOrTheNew) {
    SaveRecord(50, "Tiba");
    rlim_t limit = 0;
    // Allows one byte more each time until a save gets through, so a cut is tried at each length
    // before that.
    for (; !SaveUntilByte(limit); ++limit) {
        Restart();
        ASSERT_EQ(Record(), "Tiba50") << "cut at byte " << limit;
    }
    Restart();
    EXPECT_EQ(Record(), "Panda60");
    // The save first succeeds when the limit equals the size of the finished file; one byte less
    // would still have cut it.
    EXPECT_EQ(limit, std::filesystem::file_size(File()));

    std::filesystem::remove(File());  // As by a cleaning tool.
    Restart();
    // The save before the last one is still there as a copy and steps in for the missing file.
    EXPECT_EQ(Record(), "Tiba50");
}

TEST_F(PreferencesTest, AProcessKilledWhileSavingLeavesTheFileInPlaceWithTheOldValuesOrTheNew) {
    constexpr int kKills = 60;
    constexpr int kLatestKillMicroseconds = 3000;
    // Gives the first rounds a file to find, and fits the pairing below: 0 is even, so "Tiba".
    SaveRecord(0, "Tiba");
    for (int round = 0; round < kKills; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            // The name follows from whether the number is odd or even, so the parent can tell a
            // matching pair without knowing how far the child got.
            for (int coins = 1;; ++coins) SaveRecord(coins, coins % 2 == 0 ? "Tiba" : "Panda");
        }
        // Waits 50 microseconds longer each round, from 0 up to 2950, to hit different points of a
        // save.
        usleep(static_cast<useconds_t>(round * kLatestKillMicroseconds / kKills));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Looked at before `Restart`, while only the child has touched the file.
        ASSERT_TRUE(std::filesystem::exists(File())) << "round " << round;
        Restart();
        const int coins = Preferences::GetInt("coins");
        EXPECT_EQ(Record(), (coins % 2 == 0 ? "Tiba" : "Panda") + std::to_string(coins));
    }
}

TEST_F(PreferencesTest, NumbersTooLargeForTheirTypeReadAsMissingAndTheRestAsSaved) {
    SaveRecord(50, "Tiba");
    // The stream is a temporary, closed at the end of the statement, so the whole text is on disk
    // before the restart. 1e39 exceeds the largest float, about 3.4e38, and the three others lie
    // outside a 32-bit int.
    std::ofstream(File()) << R"({"coins": 60, "baby": "Panda", "float": 1e39, "int": 99999999999,)"
                          << R"( "negative": -3000000000, "unsigned": 18446744073709551615, "half": 0.5})";
    Restart();
    // One unreadable number does not count as damage: the rest of the file is used, not an older
    // copy.
    EXPECT_EQ(Record(), "Panda60");
    EXPECT_EQ(Preferences::GetFloat("half"), 0.5f);
    for (const char* key : {"float", "int", "negative", "unsigned"}) EXPECT_FALSE(Preferences::HasKey(key)) << key;
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheLastGoodCopyUsed) {
    SaveRecord(50, "Tiba");
    // The second save turns the first into the older copy, which is why "Tiba50" is what comes
    // back.
    SaveRecord(60, "Panda");
    int number = 0;
    // An empty file, one that breaks off, and valid JSON that is no object are among the cases.
    // The copy must serve again after each one, and each damaged file gets its own number.
    for (const std::string damage : {"", "{\"coins\": 6", "[1, 2]", "\xff\xfe"}) {
        std::ofstream(File()) << damage;
        Restart();
        EXPECT_EQ(Record(), "Tiba50");
        EXPECT_EQ(ReadFile(File() += ".damaged-" + std::to_string(++number)), damage);
    }
}

TEST_F(PreferencesTest, ARefusingDiskIsOneErrorAndIsTriedAgainAtQuit) {
    // Works because the data folder does not exist yet; with a plain file under that name, nothing
    // can be created inside it.
    std::ofstream(Storage::DataFolder()) << "a file in the folder's place";
    const ExpectedLog complaint("cannot be saved");
    for (int coins = 1; coins <= 3; ++coins) {
        Preferences::SetInt("coins", coins);
        RunFrames();
    }
    // Three frames each fail to save, but the complaint comes only once.
    EXPECT_EQ(complaint.count(), 1);

    std::filesystem::remove(Storage::DataFolder());
    // No value has changed since the failure, so the last one, 3, must still be marked as unsaved.
    Application::Quit();
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 3);
}

}  // namespace
}  // namespace nursery
