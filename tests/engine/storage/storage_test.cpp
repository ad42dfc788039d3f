/*
 * Exercises the preference store against real files in a temporary folder: changes are saved as
 * frames run, runtime.reset() closes the store and Relaunch() reads it again. Trouble is made for
 * real, with damaged bytes, SQLite locks, forked processes and private mounts. What the player and
 * the log are told is then read from host.messages, Notices::Posted() and TakeErrors(). Cases that
 * damage the file or occupy its lock end the runtime first, so that the next launch is what meets
 * the trouble. The last case covers the reading of resources and the paths it refuses.
 */
#include <array>
#include <atomic>
#include <fstream>
#include <thread>

#include <sched.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/host/notices.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class StorageTest : public EngineTest {
protected:
    // Holds only while the data folder is the temporary folder itself; the tests on a small disk
    // move the data folder and build their own paths.
    const fs::path file = folder.Path() / Preferences::fileName;
};

TEST_F(StorageTest, ValuesKeepTheirTypeAcrossARelaunchAndAnotherTypeReadsAsAbsent) {
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after the 7. The 31 bytes count é as two, as in UTF-8.
    const std::string awkward("7\0'; DROP TABLE preferences; é", 31);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", awkward);
    Preferences::SetString("empty", "");
    Preferences::SetInt("gone", 1);
    // Saves "gone" first, so that the delete has to remove a stored value and not merely a pending
    // one.
    RunFrames();
    Preferences::DeleteKey("gone");
    Relaunch();

    EXPECT_EQ(Preferences::All(),
              (PreferenceMap{{"int", -7}, {"float", 2.0f}, {"text", awkward}, {"empty", ""}}));
    // The stored 2.0 would convert to an int without loss, yet the type decides, and the caller's
    // default of 5 comes back.
    EXPECT_EQ(Preferences::GetInt("float", 5), 5);
    EXPECT_EQ(Preferences::GetFloat("int", 5), 5);
    EXPECT_EQ(Preferences::GetString("int", "absent"), "absent");
}

TEST_F(StorageTest, WhatAFrameChangedSurvivesACrashAfterIt) {
    Preferences::SetInt("coins", 40);
    RunFrames();
    // The copy is taken while the game still runs, so no orderly close has helped. The whole
    // folder is copied because the newest changes may still lie in the journal beside the
    // database.
    const TemporaryFolder afterCrash;
    fs::copy(folder.Path(), afterCrash.Path());
    EXPECT_EQ(PreferenceFile(afterCrash.Path() / Preferences::fileName).ReadAll(),
              (PreferenceMap{{"coins", 40}}));
}

TEST_F(StorageTest, ARehearsalReadsItsOwnWritesAndLeavesTheStoreAsItWas) {
    Preferences::SetInt("coins", 40);
    Preferences::SetString("name", "Ann");
    RunFrames();
    const PreferenceWrites writes = Preferences::Rehearse([] {
        // Each read sees the write before it: 40 + 5 = 45, then 45 + 5 = 50. The result lists a
        // key once, with its final value, and a deleted key as nullopt.
        Preferences::SetInt("coins", Preferences::GetInt("coins") + 5);
        Preferences::SetInt("coins", Preferences::GetInt("coins") + 5);
        Preferences::DeleteKey("name");
        EXPECT_FALSE(Preferences::HasKey("name"));
        // Joined inside the body, so that the other thread looks while the rehearsal is still
        // going on. It must see the stored 40, not the rehearsed 50.
        std::thread([] { EXPECT_EQ(Preferences::GetInt("coins"), 40) << "another thread's view"; }).join();
    });
    EXPECT_EQ(writes, (PreferenceWrites{{"coins", 50}, {"name", std::nullopt}}));
    EXPECT_EQ(Preferences::All(), (PreferenceMap{{"coins", 40}, {"name", "Ann"}}));
    // An exception from the body reaches the caller, and the preferences can still be written and
    // read afterwards.
    EXPECT_THROW(Preferences::Rehearse([] { throw std::runtime_error("halfway"); }), std::runtime_error);
    Preferences::SetInt("coins", 41);
    EXPECT_EQ(Preferences::GetInt("coins"), 41);
}

// A deferred write is made by the next launch alone, once, with each value of its type; one withdrawn or
// unreadable is not.
TEST_F(StorageTest, DeferredWritesAreMadeOnceAtTheNextLaunch) {
    Preferences::SetInt("coins", 40);
    Preferences::SetString("name", "Ann");
    // A nullopt deletes its key, so "name" is gone after the launch, while the other entries bring
    // an int, a float and a string.
    Preferences::Defer("credit", {{"coins", 45}, {"speed", 1.5f}, {"title", "Gold"}, {"name", std::nullopt}});
    Preferences::Defer("withdrawn", {{"coins", 1000}});
    Preferences::Withdraw("withdrawn");
    EXPECT_EQ(Preferences::GetInt("coins"), 40);
    Relaunch();
    const PreferenceMap credited{{"coins", 45}, {"speed", 1.5f}, {"title", "Gold"}};
    EXPECT_EQ(Preferences::All(), credited);
    RunFrames();
    EXPECT_EQ(PreferenceFile(file).ReadAll(), credited);
    // Differs from the deferred 45 on purpose: were the credit applied a second time, the next
    // launch would show 45 again.
    Preferences::SetInt("coins", 46);
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("coins"), 46);

    runtime.reset();
    // Written straight into the file while the game is closed: JSON without its closing brace.
    // After the launch All() shows neither this entry nor coins at 5.
    PreferenceFile(file).Write({{"Deferred_broken", "{\"coins\": 5"}}, {"Deferred_broken"});
    Relaunch();
    EXPECT_EQ(Preferences::All(), (PreferenceMap{{"coins", 46}, {"speed", 1.5f}, {"title", "Gold"}}));
}

TEST_F(StorageTest, ADamagedFileIsSetAsideUntouchedAndTheGameStartsAfresh) {
    // The first damage replaces the content with 5000 bytes that are no database. The other two
    // only cut the file short, by 100 bytes and to half, so its beginning still looks right.
    const std::function<void()> damages[] = {
        [&] { std::ofstream(file) << std::string(5000, 'x'); },
        [&] { fs::resize_file(file, fs::file_size(file) - 100); },
        [&] { fs::resize_file(file, fs::file_size(file) / 2); },
    };
    int number = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++number);
        Preferences::SetInt("coins", 40);
        runtime.reset();
        damage();
        // Kept from before the launch, to prove that the file set aside is the damaged one byte
        // for byte.
        const auto damaged = ReadFile(file);
        host.messages.clear();
        Relaunch();
        // Over the first picture.
        EXPECT_THAT(host.messages, IsEmpty());
        RunFrames();
        // Files set aside earlier stay in the folder, so the three rounds end in .damaged-1,
        // .damaged-2 and .damaged-3.
        const std::string aside = fmt::format("{}.damaged-{}", file.string(), number);
        EXPECT_THAT(host.messages, ElementsAre(AllOf(HasSubstr("damaged"), HasSubstr(aside))));
        EXPECT_TRUE(Preferences::All().empty());
        EXPECT_EQ(ReadFile(aside), damaged);
    }
    // Once: the fresh file is whole.
    host.messages.clear();
    Relaunch();
    RunFrames();
    EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(StorageTest, ASecondCopyIsTurnedAwayAndLeavesTheProgressAlone) {
    Preferences::SetInt("coins", 40);
    runtime.reset();
    {
        // Holds the lock as a running copy would, until the end of this block; the launch after it
        // then succeeds and finds the 40.
        const FolderLock firstCopy(folder.Path() / Preferences::lockName);
        const auto inUse = testing::Field(&StoreError::cause, StoreError::Cause::InUse);
        EXPECT_THAT([this] { Relaunch(); }, testing::Throws<StoreError>(inUse));
    }
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("coins"), 40);
}

TEST_F(StorageTest, AnotherProgramThatHasTheFileOpenIsNoSecondCopyAndWritingWaitsForIt) {
    Preferences::SetInt("coins", 40);
    runtime.reset();
    // As an idle sqlite3 after a look at the file.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    const auto execute = [other](const char* sql) {
        return sqlite3_exec(other, sql, nullptr, nullptr, nullptr);
    };
    // sqlite3_open puts off the real opening until the file is first used. This reads it and
    // leaves the connection open without a transaction.
    ASSERT_EQ(execute("PRAGMA quick_check"), SQLITE_OK);
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("coins"), 40);

    // A save held up for a moment, as by a backup, is made a few frames later without a word; one held up
    // for long is told in the game, once, and play goes on.
    for (const auto& [coins, held] : {std::pair{41, 0.3f}, {42, 2.5f}, {43, 2.5f}}) {
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so others can still read but cannot
        // save until the COMMIT.
        ASSERT_EQ(execute("BEGIN IMMEDIATE"), SQLITE_OK);
        Preferences::SetInt("coins", coins);
        RunFor(held);
        // The last round keeps the lock, for the quit below.
        if (coins == 43) break;
        ASSERT_EQ(execute("COMMIT"), SQLITE_OK);
        // Lets the delayed save through before the next round takes the lock again.
        RunFrames();
    }
    // The hold of 0.3 s passes in silence and the two of 2.5 s give one notice each, which makes
    // two.
    EXPECT_THAT(Notices::Posted(), testing::SizeIs(2));
    EXPECT_THAT(Notices::Posted(), Each(AllOf(HasSubstr("is not being saved"), HasSubstr(file.string()),
                                              HasSubstr("held by another program"))));
    EXPECT_THAT(host.messages, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is not being saved"), HasSubstr("is not being saved")));
    // Still held at quit: the player hears what is lost.
    runtime.reset();
    EXPECT_THAT(host.messages, ElementsAre(AllOf(HasSubstr("of the last few seconds could not be saved"),
                                                 HasSubstr("held by another program"))));
    ASSERT_EQ(execute("COMMIT"), SQLITE_OK);
    Relaunch();
    // 43 was still waiting when the game quit and is lost, so the value of the round before comes
    // back.
    EXPECT_EQ(Preferences::GetInt("coins"), 42);

    // Ended by the system, the game only logs the loss: a box would hold up its exit.
    ASSERT_EQ(execute("BEGIN IMMEDIATE"), SQLITE_OK);
    Preferences::SetInt("coins", 44);
    host.messages.clear();
    host.terminated = true;
    runtime.reset();
    host.terminated = false;
    EXPECT_THAT(host.messages, IsEmpty());
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("of the last few seconds could not be saved, and is lost")));
    ASSERT_EQ(execute("COMMIT"), SQLITE_OK);
    Relaunch();

    // The last save waits a moment for it.
    ASSERT_EQ(execute("BEGIN IMMEDIATE"), SQLITE_OK);
    // The file holds 42 at this point, as 44 was lost, so finding 43 at the end proves that this
    // save was made.
    Preferences::SetInt("coins", 43);
    // runtime.reset() keeps this thread busy while it waits, so another one has to release the
    // lock, 300 ms later.
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        execute("COMMIT");
    });
    runtime.reset();
    // The thread uses the connection, so it must be done before the connection is closed.
    letGo.join();
    sqlite3_close(other);
    EXPECT_EQ(PreferenceFile(file).ReadAll(), (PreferenceMap{{"coins", 43}}));
}

TEST_F(StorageTest, OfManyLaunchesAtOnceExactlyOneRunsAndTheStoreStaysWhole) {
    constexpr int launches = 8;
    // The values serve as indexes into counts below, from Pending at 0 to Failed at 3.
    enum Outcome { Pending, Ran, Refused, Failed };
    // What parent and children signal through: ready counts the children that have started, go
    // releases them together, and over lets the one that runs finish. It has to lie in a
    // MAP_SHARED mapping, since fork() would give each child its own copy of an ordinary variable.
    struct Shared {
        std::atomic<int> ready;
        std::atomic<bool> go;
        std::atomic<bool> over;
        std::array<std::atomic<int>, launches> outcomes;
    };
    auto& shared = *new (
        mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Shared{};
    // No game may run in the parent during the fork: it would hold the lock against the children,
    // and an open SQLite connection must not be carried into a child.
    runtime.reset();
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        shared.ready = 0;
        shared.go = shared.over = false;
        for (auto& outcome : shared.outcomes) outcome = Pending;
        std::vector<pid_t> children;
        for (int launch = 0; launch < launches; ++launch) {
            const pid_t child = fork();
            if (child == 0) {
                ++shared.ready;
                while (!shared.go) std::this_thread::yield();
                try {
                    runtime.emplace(host);
                    // The winner stays up until the parent has counted. If it quit sooner, a
                    // slower child could find the lock free and run as well.
                    shared.outcomes[launch] = Ran;
                    while (!shared.over) std::this_thread::yield();
                    // A number that belongs to this child alone: launch 5 of round 3 writes 3 * 8
                    // + 5 = 29. The parent can thus tell whose write the file holds.
                    Preferences::SetInt("ran", round * launches + launch);
                    runtime.reset();
                } catch (const StoreError& error) {
                    shared.outcomes[launch] = error.cause == StoreError::Cause::InUse ? Refused : Failed;
                } catch (...) {
                    shared.outcomes[launch] = Failed;
                }
                // Ends the child without destructors or exit handlers. It holds copies of the
                // parent's objects, the temporary folder among them, and must not clean up for the
                // parent.
                _exit(0);
            }
            children.push_back(child);
        }
        while (shared.ready < launches) std::this_thread::yield();
        shared.go = true;
        const auto decided = [&] {
            return std::ranges::none_of(shared.outcomes,
                                        [](const auto& outcome) { return outcome == Pending; });
        };
        // After 20 s the wait ends even if a launch hangs, which then shows as Pending in the
        // counts.
        for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             !decided() && std::chrono::steady_clock::now() < giveUp;) {
            std::this_thread::yield();
        }
        std::array<int, 4> counts{};
        int ran = -1;
        for (int launch = 0; launch < launches; ++launch) {
            ++counts[shared.outcomes[launch]];
            if (shared.outcomes[launch] == Ran) ran = launch;
        }
        // Reads as none pending, one ran, seven refused and none failed.
        EXPECT_EQ(counts, (std::array{0, 1, launches - 1, 0}));
        shared.over = true;
        for (const pid_t child : children) waitpid(child, nullptr, 0);

        Relaunch();
        EXPECT_EQ(Preferences::GetInt("ran", -1), round * launches + ran);
        runtime.reset();
    }
    munmap(&shared, sizeof(Shared));
}

TEST_F(StorageTest, WithNowhereToWriteTheGameSaysSoAndPlaysOn) {
    // Nobody can write below a file, not even root.
    for (const fs::path& dataFolder : {file / "below", fs::path()}) {
        host.messages.clear();
        host.dataFolder = dataFolder;
        Relaunch();
        Preferences::SetInt("coins", 40);
        RunFrames();
        // The value lives on in memory, so the running game notices no difference.
        EXPECT_EQ(Preferences::GetInt("coins"), 40);
        EXPECT_THAT(host.messages, ElementsAre(HasSubstr("will not be saved")));
        // That word belongs to the message about saved progress that could not be read, and here
        // there is none.
        EXPECT_THAT(host.messages, Each(Not(HasSubstr("latest"))));
    }
}

TEST_F(StorageTest, TroubleWithTheLockNamesItAndThePlayerPlaysOnWithWhatWasSaved) {
    const fs::path lock = folder.Path() / Preferences::lockName;
    // Each entry puts something at the lock's path that cannot be opened as a plain file, such as
    // a folder or a link whose target is its own name.
    std::vector<std::pair<const char*, std::function<void()>>> troubles = {
        {"a folder", [&] { fs::create_directory(lock); }},
        {"a link that loops", [&] { fs::create_symlink(lock.filename(), lock); }},
    };
    // Whoever may read anything reads it.
    if (geteuid() != 0) {
        troubles.emplace_back("unreadable", [&] { fs::permissions(lock, fs::perms::none); });
    }
    Preferences::SetInt("coins", 40);
    runtime.reset();
    for (const auto& [trouble, make] : troubles) {
        SCOPED_TRACE(trouble);
        fs::remove_all(lock);
        make();
        host.messages.clear();
        Relaunch();
        RunFrames();
        // The message has to name the lock and must not put the blame on the preference file,
        // which is in order.
        EXPECT_THAT(host.messages, ElementsAre(AllOf(HasSubstr("will not be saved"), HasSubstr(lock.string()),
                                                     Not(HasSubstr(Preferences::fileName)))));
        EXPECT_EQ(Preferences::GetInt("coins"), 40);
        // Meant to be lost: without the lock the game may read the file but not write it, so it
        // still holds 40 below.
        Preferences::SetInt("coins", 41);
        RunFrames();
        runtime.reset();
        fs::remove_all(lock);
        EXPECT_EQ(PreferenceFile(file).ReadAll(), (PreferenceMap{{"coins", 40}}));
    }
}

/// Runs the body in a child process with mounts of its own, and answers 0 when it passed, 1 when it failed,
/// and 2 where the system gives no process mounts of its own.
int WithMountsOfItsOwn(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        // Both ids are read before unshare, because in a new user namespace they are unmapped and
        // the calls would return a placeholder id.
        const uid_t user = geteuid();
        const gid_t group = getegid();
        // Root gets its own mounts directly. Another user needs a user namespace too, in which it
        // may act as root.
        if (unshare(CLONE_NEWNS) != 0) {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(2);
            // The kernel lets an unprivileged process write gid_map only once setgroups is denied,
            // so this comes first. For user 1000 the uid line reads "0 1000 1": root inside is
            // user 1000 outside, for one id.
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << fmt::format("0 {} 1", user);
            std::ofstream("/proc/self/gid_map") << fmt::format("0 {} 1", group);
        }
        // Cuts the tie to the parent's mounts, so that what the body mounts does not spread to the
        // rest of the system.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(2);
        body();
        // Failures are recorded in the child's memory, which the parent cannot see, so the exit
        // code has to carry them.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    // Stays 1, a failure, if waitpid does not deliver a status; a child ended by a signal counts
    // as 1 too.
    int status = 1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

class SmallDiskTest : public StorageTest {
protected:
    /// A file system of its own, of 256 KiB, as the data folder.
    void MountSmallDisk() {
        fs::create_directory(disk);
        ASSERT_EQ(mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k"), 0) << std::strerror(errno);
        host.dataFolder = disk;
    }

    /// Fills what is left of it.
    void Fill() {
        std::ofstream filler(disk / "filler");
        const std::string block(4096, 'x');
        // Ends at the first write that fails for want of room.
        while (filler.write(block.data(), block.size())) {
        }
    }

    void Check(const std::function<void()>& body) {
        // Closes the store before the fork, so that the two processes do not share an open one.
        // The body works on the child's copy of the fixture, and its changes to host and runtime
        // never reach the parent.
        runtime.reset();
        const int outcome = WithMountsOfItsOwn(body);
        if (outcome == 2) GTEST_SKIP() << "no mounts of its own here";
        EXPECT_EQ(outcome, 0);
    }

    const fs::path disk = folder.Path() / "disk";
};

TEST_F(SmallDiskTest, AFullDiskIsToldOnceAndWhatFollowsIsSavedOnceThereIsRoom) {
    Check([this] {
        MountSmallDisk();
        Relaunch();
        Preferences::SetInt("coins", 40);
        RunFrames();
        Fill();
        // 64 KiB find no room on the full disk, and the 2.5 s that follow are long enough for the
        // failure to be told.
        Preferences::SetString("story", std::string(64 * 1024, 's'));
        RunFor(2.5f);
        EXPECT_THAT(Notices::Posted(),
                    ElementsAre(AllOf(HasSubstr("is not being saved"), HasSubstr("the disk is full"),
                                      HasSubstr(Preferences::fileName))));
        TakeErrors();
        fs::remove(disk / "filler");
        RunFrames();
        // And once more at quit.
        Fill();
        Preferences::SetInt("coins", 41);
        RunFrames();
        // Room returns with no frame before the quit, so it is the save at quit that has to
        // succeed.
        fs::remove(disk / "filler");
        runtime.reset();
        EXPECT_THAT(Notices::Posted(), IsEmpty());
        EXPECT_THAT(host.messages, IsEmpty());
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("coins"), 41);
        EXPECT_EQ(Preferences::GetString("story").size(), 64 * 1024);
        // The store must be closed first, or the unmount would fail because the disk is busy.
        runtime.reset();

        // A first launch on a full disk says so, not the database's "disk I/O error".
        ASSERT_EQ(umount(disk.c_str()), 0);
        fs::remove_all(disk);
        MountSmallDisk();
        Fill();
        Relaunch();
        RunFrames();
        EXPECT_THAT(host.messages,
                    ElementsAre(AllOf(HasSubstr("will not be saved"), HasSubstr("the disk is full"))));
        TakeErrors();
        runtime.reset();
    });
}

TEST_F(SmallDiskTest, AFileOrAFolderThatCannotBeWrittenIsNamedAndWhatItHoldsIsPlayed) {
    Check([this] {
        MountSmallDisk();
        Relaunch();
        Preferences::SetInt("coins", 40);
        runtime.reset();
        const fs::path progress = disk / Preferences::fileName;
        // Read-only for root too.
        const auto readOnly = [](const fs::path& path, unsigned long more) {
            // Binds the path onto itself, which gives a single file or folder a mount of its own.
            // The kernel ignores MS_RDONLY on that first call, so a remount has to add it.
            ASSERT_EQ(mount(path.c_str(), path.c_str(), nullptr, MS_BIND | more, nullptr), 0);
            ASSERT_EQ(mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
        };
        const std::pair<fs::path, std::string> atFault[] = {
            {progress, fmt::format("{} cannot be written", progress.string())},
            {disk, fmt::format("the folder {} cannot be written", disk.string())},
        };
        for (const auto& [path, named] : atFault) {
            SCOPED_TRACE(named);
            readOnly(path, 0);
            host.messages.clear();
            Relaunch();
            RunFrames();
            EXPECT_THAT(host.messages, ElementsAre(AllOf(HasSubstr("will not be saved"), HasSubstr(named))));
            EXPECT_EQ(Preferences::GetInt("coins"), 40);
            Preferences::SetInt("coins", 41);
            RunFrames();
            runtime.reset();
            // Makes the path writable again for the next round; the runtime is closed by then and
            // keeps no file open on it.
            ASSERT_EQ(umount(path.c_str()), 0);
        }
        EXPECT_EQ(PreferenceFile(progress).ReadAll(), (PreferenceMap{{"coins", 40}}));

        // A game killed in a folder that is then read-only leaves its last frames in a journal unread.
        const fs::path killed = disk / "killed";
        Relaunch();
        Preferences::SetInt("coins", 42);
        RunFrames();
        fs::create_directory(killed);
        // Copied while the game runs, so the 42 is still in the -wal journal. SQLite needs a -shm
        // file to read that journal; it is not copied, and the read-only folder keeps SQLite from
        // creating it.
        for (const char* name : {"progress.db", "progress.db-wal"}) fs::copy(disk / name, killed / name);
        runtime.reset();
        readOnly(killed, 0);
        host.dataFolder = killed;
        host.messages.clear();
        Relaunch();
        RunFrames();
        EXPECT_THAT(host.messages, ElementsAre(AllOf(HasSubstr("will not be saved"),
                                                     HasSubstr("latest progress could not be read"))));
        runtime.reset();
        ASSERT_EQ(umount(killed.c_str()), 0);
    });
}

TEST_F(StorageTest, AResourcePathCannotLeaveTheAssetFolder) {
    WriteAsset("notes/b.txt", "B");
    WriteAsset("notes/a.txt", "A");
    // This file really exists, so the refusals below are due to the path and not to a missing
    // file.
    WriteAsset("../outside.txt", "private");
    EXPECT_THAT(Resources::List("notes"), ElementsAre("notes/a.txt", "notes/b.txt"));
    EXPECT_EQ(Resources::Read("notes/a.txt"), "A");

    // Four ways to go wrong: straight up, up by way of an inner folder, an absolute path, and a
    // folder in place of a file. Each is refused with one error that names the path.
    for (const std::string& path : {std::string("../outside.txt"), std::string("notes/../../outside.txt"),
                                    (folder.Path() / "outside.txt").string(), std::string("notes")}) {
        EXPECT_FALSE(Resources::Read(path));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path)));
    }
    EXPECT_TRUE(Resources::List("..").empty());
}

}  // namespace
}  // namespace coilrun
