/*
 * Checks the file operations against a real scratch folder: saving, loading, appending,
 * truncating, moving, deleting and setting aside. Expected failures are checked by their result
 * and, for the failed replacements, by what is left on disk. FileNames lists a whole folder, so a
 * forgotten temporary file shows up as an extra name.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "Engine/Device/Files.h"
#include "TestFolder.h"

using Engine::Device::Files;
using Engine::Device::LoadStatus;

TEST(FilesTest, SaveCreatesFoldersReplacesAtomicallyAndLeavesNoTemporaryFile) {
    const auto root = FreshTestFolder();
    const auto path = root / "a" / "b" / "save.json";

    ASSERT_TRUE(Files::Save(path, "first"));
    EXPECT_EQ(Files::ReadText(path), "first");
    // The length of 15 counts 6 letters, the nul and 8 more characters; without it the text would
    // end at the nul.
    ASSERT_TRUE(Files::Save(path, std::string("second\0with nul", 15)));
    EXPECT_EQ(Files::ReadText(path), std::string("second\0with nul", 15));
    EXPECT_EQ(FileNames(root / "a" / "b"), std::vector<std::string>{"save.json"});

    // An empty file reads as an empty text, not as a missing one.
    ASSERT_TRUE(Files::Save(path, ""));
    EXPECT_EQ(Files::ReadText(path), "");
}

TEST(FilesTest, FailedSaveKeepsTheOldFileAndLeavesNothingBehind) {
    const auto root = FreshTestFolder();
    const auto path = root / "locked" / "save.json";
    ASSERT_TRUE(Files::Save(path, "old"));
    ::chmod((root / "locked").c_str(), 0500);
    // Must be asked while the folder is still locked; afterwards the answer would be yes for
    // everyone.
    const bool privileged = ::access((root / "locked").c_str(), W_OK) == 0;  // root ignores modes
    auto result = Files::Save(path, "new");
    ::chmod((root / "locked").c_str(), 0700);
    // The skip and the checks wait until the mode is restored, so that the folder can be cleared
    // by a later run.
    if (privileged) GTEST_SKIP() << "running with permission to write anywhere";

    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("Permission denied"), std::string::npos) << result.error;
    EXPECT_EQ(Files::ReadText(path), "old");
    EXPECT_EQ(FileNames(root / "locked"), std::vector<std::string>{"save.json"});
}

TEST(FilesTest, FailedRenameRemovesTheTemporaryFile) {
    const auto root = FreshTestFolder();
    ASSERT_TRUE(Files::Save(root / "slot" / "inside.txt", "kept"));
    // A file cannot be renamed over a folder, so this save fails at its last step, when the
    // temporary file already exists.
    auto result = Files::Save(root / "slot", "cannot replace a folder");
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(FileNames(root), std::vector<std::string>{"slot"});
    EXPECT_EQ(Files::ReadText(root / "slot" / "inside.txt"), "kept");

    ASSERT_TRUE(Files::Save(root / "plain.txt", "x"));
    // No folder can be made below a plain file, so creating the parent fails.
    EXPECT_FALSE(Files::Save(root / "plain.txt" / "below.txt", "parent is a file"));
}

TEST(FilesTest, LoadTellsMissingFromUnreadable) {
    const auto root = FreshTestFolder();
    EXPECT_EQ(Files::Load(root / "none.txt").status, LoadStatus::Missing);
    // A missing parent folder counts as Missing too, not as a failure.
    EXPECT_EQ(Files::Load(root / "none" / "deeper.txt").status, LoadStatus::Missing);
    EXPECT_FALSE(Files::ReadText(root / "none.txt").has_value());

    // A folder exists but cannot be read as a file, which gives Failed with an error text.
    const auto folderLoad = Files::Load(root);
    EXPECT_EQ(folderLoad.status, LoadStatus::Failed);
    EXPECT_FALSE(folderLoad.error.empty());

    // Large enough that a load which stopped after a small first block would come back short.
    ASSERT_TRUE(Files::Save(root / "big.bin", std::string(200000, 'x')));
    const auto big = Files::Load(root / "big.bin");
    EXPECT_EQ(big.status, LoadStatus::Loaded);
    EXPECT_EQ(big.data.size(), 200000u);
}

TEST(FilesTest, AppendAndTruncateServeQueueFiles) {
    const auto root = FreshTestFolder();
    const auto queue = root / "queue" / "events.txt";
    ASSERT_TRUE(Files::Append(queue, "one\n"));
    ASSERT_TRUE(Files::Append(queue, "two\n"));
    EXPECT_EQ(Files::ReadText(queue), "one\ntwo\n");
    // "one\n" is 4 bytes, so the cut falls exactly after the first entry.
    ASSERT_TRUE(Files::Truncate(queue, 4));
    EXPECT_EQ(Files::ReadText(queue), "one\n");
    // Without a length the file is emptied but stays, so reading it gives an empty text.
    ASSERT_TRUE(Files::Truncate(queue));
    EXPECT_EQ(Files::ReadText(queue), "");
    EXPECT_FALSE(Files::Truncate(root / "missing.txt"));
}

TEST(FilesTest, MoveDeleteAndExistsWorkOnFilesAndFolders) {
    const auto root = FreshTestFolder();
    ASSERT_TRUE(Files::Save(root / "bundle" / "x" / "1.txt", "1"));
    ASSERT_TRUE(Files::Save(root / "single.txt", "s"));
    ASSERT_TRUE(Files::Save(root / "target.txt", "old"));

    // Move replaces an existing target file.
    ASSERT_TRUE(Files::Move(root / "single.txt", root / "target.txt"));
    EXPECT_EQ(Files::ReadText(root / "target.txt"), "s");
    EXPECT_FALSE(Files::Exists(root / "single.txt"));

    // The parents "cache/deep" do not exist yet, so Move has to create them, and it takes the
    // folder's contents along.
    ASSERT_TRUE(Files::Move(root / "bundle", root / "cache" / "deep" / "bundle"));
    EXPECT_EQ(Files::ReadText(root / "cache" / "deep" / "bundle" / "x" / "1.txt"), "1");
    EXPECT_FALSE(Files::Move(root / "nothing", root / "elsewhere"));

    ASSERT_TRUE(Files::Delete(root / "cache"));
    EXPECT_FALSE(Files::Exists(root / "cache"));
    EXPECT_TRUE(Files::Delete(root / "cache"));  // already gone
    ASSERT_TRUE(Files::Delete(root / "target.txt"));
    EXPECT_TRUE(FileNames(root).empty());
}

TEST(FilesTest, SetAsideKeepsDamagedContentsUnderANewName) {
    const auto root = FreshTestFolder();
    ASSERT_TRUE(Files::Save(root / "prefs.json", "{broken"));
    const auto first = Files::SetAside(root / "prefs.json");
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(Files::Exists(root / "prefs.json"));
    EXPECT_EQ(Files::ReadText(*first), "{broken");
    EXPECT_EQ(first->filename().string().rfind("prefs.json.corrupt-", 0), 0u);

    ASSERT_TRUE(Files::Save(root / "prefs.json", "{again"));
    // Set aside right after the first, the second copy needs a name of its own or it would
    // overwrite the earlier contents.
    const auto second = Files::SetAside(root / "prefs.json");
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*first, *second);
    EXPECT_EQ(Files::ReadText(*second), "{again");
    // The file has already been moved away, so there is nothing to set aside and no path comes
    // back.
    EXPECT_FALSE(Files::SetAside(root / "prefs.json").has_value());
}
