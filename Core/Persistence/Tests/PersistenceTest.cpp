/*
 * Tests Persistence on real files: each test gets an empty data folder, prepares it with Write or
 * the file system directly, calls Persistence and compares the result, the disk and sometimes the
 * captured log. Persistence is static, so its error counts, its sweeps and the data folder path
 * outlive a test; the fixture resets them before and after. A second fixture mounts a 1 MiB tmpfs
 * inside the data folder, so that space really runs out.
 */
#include "Core/Persistence/Persistence.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Device/DataFolder.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Testing/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using Core::Persistence::Persistence;
using Engine::Device::LoadStatus;

class PersistenceTest : public ::testing::Test {
protected:
    // The folder is emptied before DataFolder points at it, so files left by an earlier run of the
    // same test cannot affect the checks. The resets matter for tests that count log lines: a kind
    // of error already counted would not be logged again.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _root = Engine::Testing::ScratchFolder() / "Persistence" / info->name();
        fs::remove_all(_root);
        fs::create_directories(_root);
        Engine::Device::DataFolder::SetPath(_root);
        Persistence::ResetErrors();
        Persistence::ResetSweeps();
    }
    void TearDown() override {
        Engine::Device::DataFolder::ResetPath();
        Persistence::ResetErrors();
        Persistence::ResetSweeps();
    }

    // Goes past Persistence to set up the disk. The temporary stream is destroyed at the end of
    // the statement, which closes the file before the next call reads it.
    void Write(const fs::path& relative, const std::string& text) {
        fs::create_directories((_root / relative).parent_path());
        std::ofstream(_root / relative, std::ios::binary) << text;
    }

    // Matches .tmp anywhere in the name, so both Profile.json.tmp and Profile.json.tmp-0badf00d
    // count.
    std::vector<std::string> TemporaryFiles() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(_root)) {
            if (entry.path().filename().string().find(".tmp") != std::string::npos) {
                found.push_back(entry.path().lexically_relative(_root).string());
            }
        }
        return found;
    }

    // Worker threads finish in their own time: step frames (never sleep) until they did, with
    // a bound on the wall clock.
    template <class Task>
    static void StepUntilDone(Engine::Runtime::TestLoop& loop, const Task& task) {
        ASSERT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }));
    }

    fs::path _root;
};

TEST_F(PersistenceTest, SaveTwoFoldersDeepCreatesThemAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(Persistence::Save("A/B/File.json", std::string_view("{\"x\":1}")));

    EXPECT_TRUE(fs::is_directory(_root / "A" / "B"));
    EXPECT_EQ(Persistence::Load("A/B/File.json"), std::optional<std::string>("{\"x\":1}"));
    EXPECT_TRUE(TemporaryFiles().empty());
}

TEST_F(PersistenceTest, SaveReplacesTheFileAndSweepsLeftoversOfACrashedSave) {
    Write("Profile.json", "old");
    Write("Profile.json.tmp", "half");
    Write("Profile.json.tmp-0badf00d", "half");
    Write("Other.json.tmp", "someone else's");

    ASSERT_TRUE(Persistence::Save("Profile.json", std::string_view("new")));

    EXPECT_EQ(Persistence::Load("Profile.json"), std::optional<std::string>("new"));
    // Both leftovers of Profile.json are gone, with and without the suffix, while the temporary
    // file of another target stays: the sweep goes by the name of the file being saved.
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{"Other.json.tmp"});
}

TEST_F(PersistenceTest, SaveOfBytesRoundTrips) {
    // Zero bytes at the start and end would be lost in text handled as a C string, and 0xFF is not
    // valid UTF-8, so the round trip shows that bytes pass unchanged.
    const std::vector<std::uint8_t> bytes{0, 1, 0xFF, '\n', 0};
    ASSERT_TRUE(Persistence::Save("Blob.bin", bytes));
    EXPECT_EQ(Persistence::LoadBytes("Blob.bin"), std::optional(bytes));
}

TEST_F(PersistenceTest, MoveHonoursOverride) {
    Write("a.txt", "A");
    Write("b.txt", "B");

    EXPECT_FALSE(Persistence::Move("a.txt", "b.txt", false));
    EXPECT_EQ(Persistence::Load("a.txt"), std::optional<std::string>("A"));
    EXPECT_EQ(Persistence::Load("b.txt"), std::optional<std::string>("B"));

    EXPECT_TRUE(Persistence::Move("a.txt", "b.txt", true));
    EXPECT_FALSE(Persistence::Exists("a.txt"));
    EXPECT_EQ(Persistence::Load("b.txt"), std::optional<std::string>("A"));

    // Override does not help a missing source. The next move takes b.txt, which holds A since the
    // overriding move, into a folder that does not exist yet, so Move has to create it.
    EXPECT_FALSE(Persistence::Move("missing.txt", "c.txt", true));
    EXPECT_TRUE(Persistence::Move("b.txt", "sub/c.txt", false));
    EXPECT_EQ(Persistence::Load("sub/c.txt"), std::optional<std::string>("A"));
}

TEST_F(PersistenceTest, CopyHonoursOverride) {
    Write("a.txt", "A");
    Write("b.txt", "B");
    EXPECT_FALSE(Persistence::Copy("a.txt", "b.txt", false));
    EXPECT_EQ(Persistence::Load("b.txt"), std::optional<std::string>("B"));
    EXPECT_TRUE(Persistence::Copy("a.txt", "b.txt", true));
    EXPECT_EQ(Persistence::Load("b.txt"), std::optional<std::string>("A"));
    EXPECT_EQ(Persistence::Load("a.txt"), std::optional<std::string>("A"));
    EXPECT_FALSE(Persistence::Copy("missing.txt", "c.txt", true));
}

TEST_F(PersistenceTest, MissingFilesAreNoError) {
    Engine::Log::LogCapture log;
    EXPECT_EQ(Persistence::Load("missing.json"), std::nullopt);
    EXPECT_EQ(Persistence::LoadLines("missing.json"), std::nullopt);
    EXPECT_EQ(Persistence::LoadBytes("missing.json"), std::nullopt);
    EXPECT_EQ(Persistence::Read("missing.json").status, LoadStatus::Missing);
    EXPECT_TRUE(Persistence::Delete("missing.json", false));
    EXPECT_TRUE(Persistence::Delete("missing-folder", true));
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(PersistenceTest, RepeatedErrorKindsAreLoggedOnce) {
    Engine::Log::LogCapture log;
    fs::create_directories(_root / "Folder.json");  // a folder where a file is expected
    Write("Plain.txt", "x");

    // Read tells Failed from Missing; Load folds both into nullopt, so a caller that has to tell
    // them apart needs Read.
    EXPECT_EQ(Persistence::Read("Folder.json").status, LoadStatus::Failed);
    EXPECT_EQ(Persistence::Load("Folder.json"), std::nullopt);
    EXPECT_EQ(log.Count("[Persistence] Exception (Is a directory) - "), 1);
    // The count goes up with each failure, also when its log line is held back: two failures, one
    // line.
    EXPECT_EQ(Persistence::ErrorCount("Is a directory"), 2);

    // Another kind is logged on its own: a file where a folder is needed.
    EXPECT_FALSE(Persistence::Save("Plain.txt/Inner.json", std::string_view("{}")));
    EXPECT_FALSE(Persistence::Save("Plain.txt/Other.json", std::string_view("{}")));
    // The shorter prefix matches any kind: one line for the folder read and one for the two failed
    // saves.
    EXPECT_EQ(log.Count("[Persistence] Exception ("), 2);
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error).size(), 2u);
}

TEST_F(PersistenceTest, AFailedSaveKeepsTheOldFileAndReportsFalse) {
    Write("Data.json", "old");
    // A non-empty folder in place of the target makes the final rename fail.
    fs::create_directories(_root / "Blocked.json" / "x");

    // The save fails at its rename, so it has to remove its own temporary file and leave the
    // folder in the way with its content alone.
    EXPECT_FALSE(Persistence::Save("Blocked.json", std::string_view("new")));
    EXPECT_TRUE(fs::is_directory(_root / "Blocked.json" / "x"));
    EXPECT_TRUE(TemporaryFiles().empty());
    EXPECT_EQ(Persistence::Load("Data.json"), std::optional<std::string>("old"));
}

TEST_F(PersistenceTest, PathsOutsideTheDataFolderAreRefused) {
    Engine::Log::LogCapture log;
    // The text overload throws on such a path, while the byte overload, Load and Delete turn the
    // same refusal into their failure value.
    EXPECT_THROW(Persistence::Save("../escape.txt", std::string_view("x")), std::invalid_argument);
    EXPECT_THROW(Persistence::Save("/etc/escape.txt", std::string_view("x")), std::invalid_argument);
    EXPECT_FALSE(Persistence::Save("../escape.txt", std::vector<std::uint8_t>{1}));
    // Going up twice from a ends above the data folder: a/.. is the folder itself and the second
    // .. leaves it.
    EXPECT_EQ(Persistence::Load("a/../../escape.txt"), std::nullopt);
    EXPECT_FALSE(Persistence::Delete("..", true));
    EXPECT_FALSE(fs::exists(_root.parent_path() / "escape.txt"));
    EXPECT_EQ(log.Count("[Persistence] Exception (std::invalid_argument) - Path leaves the data folder"), 1);

    // Full paths inside the folder are how internal steps hand paths on.
    EXPECT_TRUE(Persistence::Save((_root / "inside.txt").string(), std::string_view("in")));
    EXPECT_EQ(Persistence::Load("inside.txt"), std::optional<std::string>("in"));
}

TEST_F(PersistenceTest, DeleteDirectoryContentKeepsWhatTheFilterRejects) {
    Write("a.json", "1");
    Write("b.txt", "2");
    Write("keep/c.json", "3");
    Write("drop.json/d.txt", "4");
    const Persistence::Filter jsonOnly = [](const fs::path& path) { return path.extension() == ".json"; };

    Persistence::DeleteDirectoryContent("", jsonOnly);

    // The filter decides on the direct entries. The folder keep is rejected by its own name, so
    // keep/c.json stays although it ends in .json; drop.json is accepted and goes with d.txt
    // inside it.
    EXPECT_FALSE(fs::exists(_root / "a.json"));
    EXPECT_TRUE(fs::exists(_root / "b.txt"));
    EXPECT_TRUE(fs::exists(_root / "keep" / "c.json"));
    EXPECT_FALSE(fs::exists(_root / "drop.json"));

    Persistence::DeleteDirectoryContent("");
    EXPECT_TRUE(fs::is_directory(_root));
    EXPECT_TRUE(fs::is_empty(_root));
}

TEST_F(PersistenceTest, DeleteRemovesFilesAndFolders) {
    Write("f.txt", "x");
    Write("dir/inner/g.txt", "y");
    EXPECT_FALSE(Persistence::Delete("dir", false));  // a folder only when asked for one
    EXPECT_TRUE(fs::exists(_root / "dir" / "inner" / "g.txt"));
    EXPECT_TRUE(Persistence::Delete("f.txt", false));
    EXPECT_TRUE(Persistence::Delete("dir", true));
    EXPECT_FALSE(fs::exists(_root / "f.txt"));
    EXPECT_FALSE(fs::exists(_root / "dir"));
}

TEST_F(PersistenceTest, LinesSplitAtEveryKindOfLineBreak) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // \r\n counts as one break, so a\r\nb\rc\nd gives four lines. A final break ends its line and
    // opens no further one: a\n is one line, while \n\n is two empty ones.
    const std::vector<Case> cases = {
        {"", {}},           {"a", {"a"}},
        {"a\n", {"a"}},     {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"\n\n", {"", ""}}, {"a\n\r\nb", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Persistence::SplitLines(c.text), c.lines) << c.text;
    }
    // The three leading bytes are the UTF-8 byte order mark, which LoadLines has to drop, or the
    // first line would not equal "one".
    Write("lines.txt", "\xEF\xBB\xBFone\r\ntwo\n");
    EXPECT_EQ(Persistence::LoadLines("lines.txt"), std::optional(std::vector<std::string>{"one", "two"}));
}

TEST_F(PersistenceTest, AsyncLoadsResumeOnTheMainThread) {
    Engine::Runtime::TestLoop loop;
    Write("text.txt", "hello\nworld");

    auto text = Persistence::LoadAsync("text.txt");
    auto lines = Persistence::LoadLinesAsync("text.txt");
    auto missing = Persistence::LoadAsync("missing.txt");
    fs::create_directories(_root / "dir.json");
    auto folder = Persistence::ReadAsync("dir.json");
    StepUntilDone(loop, text);
    StepUntilDone(loop, lines);
    StepUntilDone(loop, missing);
    StepUntilDone(loop, folder);

    EXPECT_EQ(text.Result(), std::optional<std::string>("hello\nworld"));
    EXPECT_EQ(lines.Result(), std::optional(std::vector<std::string>{"hello", "world"}));
    EXPECT_EQ(missing.Result(), std::nullopt);
    EXPECT_EQ(folder.Result().status, LoadStatus::Failed);
}

TEST_F(PersistenceTest, SetAsideKeepsTheBytesUnderACorruptName) {
    Write("Profile.json", "{broken");

    const std::optional<std::string> moved = Persistence::SetAside("Profile.json");

    ASSERT_TRUE(moved);
    // With position 0, rfind can match just at the start, so a result of 0 means the name begins
    // with this prefix; what follows it is left open.
    EXPECT_EQ(moved->rfind("Profile.json.corrupt-", 0), 0u) << *moved;
    EXPECT_FALSE(Persistence::Exists("Profile.json"));
    EXPECT_EQ(Persistence::Load(*moved), std::optional<std::string>("{broken"));
    EXPECT_EQ(Persistence::SetAside("missing.json"), std::nullopt);
}

// A data folder on a small file system of its own, filled up by the test.
class PersistenceFullDiskTest : public PersistenceTest {
protected:
    void SetUp() override {
        // A run that crashed may have left its file system mounted there.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        ::umount2((Engine::Testing::ScratchFolder() / "Persistence" / info->name() / "disk").c_str(),
                  MNT_DETACH);
        // Comes after the unmount: the base empties the folder with remove_all, which cannot
        // remove a directory that is still a mount point.
        PersistenceTest::SetUp();
        _disk = _root / "disk";
        fs::create_directories(_disk);
        if (::mount("tmpfs", _disk.c_str(), "tmpfs", 0, "size=1m") != 0) {
            const int error = errno;
            // Missing rights skip the test; another mount error fails it. TearDown runs in both
            // cases, which is why _mounted is set after success alone.
            if (error == EPERM) GTEST_SKIP() << "mounting a small tmpfs needs root (CAP_SYS_ADMIN)";
            FAIL() << "mount: " << std::strerror(error);
        }
        _mounted = true;
    }
    void TearDown() override {
        if (_mounted) ::umount2(_disk.c_str(), MNT_DETACH);
        PersistenceTest::TearDown();
    }

    // Writes until the file system refuses more.
    void Fill(const fs::path& file) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        const std::string chunk(4096, 'f');
        while (::write(fd, chunk.data(), chunk.size()) > 0) {
        }
        // errno is saved before close can overwrite it; ENOSPC shows that the writes stopped for
        // lack of space and not for another reason.
        const int error = errno;
        ::close(fd);
        ASSERT_EQ(error, ENOSPC);
    }

    std::uintmax_t FreeBytes() const {
        struct statvfs info {};
        return ::statvfs(_disk.c_str(), &info) == 0 ? std::uintmax_t{info.f_bavail} * info.f_frsize : 0;
    }

    fs::path _disk;
    bool _mounted = false;
};

TEST_F(PersistenceFullDiskTest, ALeftoverOfAKilledSaveDoesNotTakeTheSpaceOfTheNextSave) {
    const std::string old(256 * 1024, 'o');
    const std::string fresh(256 * 1024, 'n');
    Write("disk/Profile.json", old);
    Write("disk/Profile.json.tmp-0badf00d", old);  // what a save killed before its rename leaves
    // The old file and the leftover take 256 KiB each, so the filler gets at most the other 512
    // KiB of the 1 MiB.
    Fill(_disk / "filler");
    ASSERT_LT(FreeBytes(), fresh.size());

    // The new 256 KiB fit if the leftover is swept before the temporary file is written; a sweep
    // after the rename would come too late.
    EXPECT_TRUE(Persistence::Save("disk/Profile.json", std::string_view(fresh)));
    EXPECT_EQ(Persistence::Load("disk/Profile.json"), std::optional<std::string>(fresh));
    EXPECT_FALSE(fs::exists(_disk / "Profile.json.tmp-0badf00d"));
    // The rename of the first save freed the replaced file's 256 KiB, which is the room this one
    // uses.
    EXPECT_TRUE(Persistence::Save("disk/Profile.json", std::string_view(old)));
    EXPECT_EQ(Persistence::Load("disk/Profile.json"), std::optional<std::string>(old));
}

}  // namespace
