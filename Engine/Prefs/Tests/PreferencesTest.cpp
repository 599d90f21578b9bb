/*
 * Checks the preferences store against real files in a scratch folder. The fixture gives each test
 * an empty folder; the tests then change values through one store and mostly read them back
 * through a second one on the same folder, since a new store sees just what reached the file.
 * Names() shows which files exist, which is how moved-aside and leftover files are noticed, and
 * LogCapture counts the logged errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "Engine/Device/Files.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Testing/ScratchFolder.h"

using Engine::Device::Files;
using Engine::Prefs::Preferences;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so tests do not see each other's files; clearing it
        // drops what an earlier run left.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _folder = Engine::Testing::ScratchFolder() / info->name();
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(_folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path File() const { return _folder / "prefs.json"; }

    fs::path _folder;
};

}  // namespace

TEST_F(PreferencesTest, ValuesSurviveSaveAndReload) {
    {
        Preferences prefs(_folder);
        prefs.SetString("System.Environment", "Staging");
        prefs.SetString("Name", "Zoë 🧹");
        prefs.SetString("Empty", "");
        prefs.SetInt("Coins", -42);
        prefs.SetInt("Min", std::numeric_limits<int>::min());
        prefs.SetFloat("Volume", 0.1f);
        prefs.SetFloat("Nan", std::numeric_limits<float>::quiet_NaN());
        prefs.SetFloat("Inf", -std::numeric_limits<float>::infinity());
        prefs.SetInt("Gone", 1);
        prefs.Delete("Gone");
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});

    Preferences prefs(_folder);
    EXPECT_EQ(prefs.GetString("System.Environment"), "Staging");
    EXPECT_EQ(prefs.GetString("Name"), "Zoë 🧹");
    EXPECT_TRUE(prefs.HasKey("Empty"));
    // A stored empty text is a value, not a missing key, so the default must not appear.
    EXPECT_EQ(prefs.GetString("Empty", "default"), "");
    EXPECT_EQ(prefs.GetInt("Coins"), -42);
    EXPECT_EQ(prefs.GetInt("Min"), std::numeric_limits<int>::min());
    // Exact equality is meant: the float went out as a double and must narrow back to the same
    // value.
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.1f);
    EXPECT_TRUE(std::isnan(prefs.GetFloat("Nan")));
    EXPECT_EQ(prefs.GetFloat("Inf"), -std::numeric_limits<float>::infinity());
    EXPECT_FALSE(prefs.HasKey("Gone"));
    EXPECT_EQ(prefs.Keys(), (std::vector<std::string>{"Coins", "Empty", "Inf", "Min", "Name", "Nan",
                                                      "System.Environment", "Volume"}));
}

TEST_F(PreferencesTest, GettersAnswerDefaultsForMissingKeysAndOtherTypes) {
    Preferences prefs(_folder);
    prefs.SetInt("Int", 3);
    prefs.SetFloat("Float", 2.5f);
    // Text that looks like a number is still text; GetInt does not parse it.
    prefs.SetString("Text", "7");
    EXPECT_EQ(prefs.GetInt("Missing", 9), 9);
    EXPECT_EQ(prefs.GetString("Missing", "x"), "x");
    EXPECT_EQ(prefs.GetFloat("Int", 1.f), 1.f);
    EXPECT_EQ(prefs.GetInt("Float", 1), 1);
    EXPECT_EQ(prefs.GetInt("Text", 1), 1);
    EXPECT_EQ(prefs.GetString("Int", "d"), "d");
    // Setting another type replaces the entry.
    prefs.SetString("Int", "now text");
    EXPECT_EQ(prefs.GetInt("Int", -1), -1);
    EXPECT_EQ(prefs.GetString("Int"), "now text");
}

TEST_F(PreferencesTest, ChangesReachTheFileOnlyOnSave) {
    Preferences prefs(_folder);
    prefs.SetInt("Level", 5);
    // A second store on the folder reads the file, which does not exist yet.
    EXPECT_FALSE(Preferences(_folder).HasKey("Level"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(_folder).GetInt("Level"), 5);

    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("Level"));
    ASSERT_TRUE(prefs.Save());
    // Saving an emptied store writes an empty object, and the file stays.
    EXPECT_TRUE(Preferences(_folder).Keys().empty());
    EXPECT_EQ(Names(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesTest, DamagedFileIsKeptAsideAndLogged) {
    struct Case {
        const char* name;
        std::string text;
    };
    // One case per refusal: a syntax error, valid JSON that is no object, and 100 levels against
    // the limit of 32.
    const Case cases[] = {
        {"truncated", R"({"Coins": 4)"},
        {"not an object", "[1, 2]"},
        {"too deep", std::string(100, '[') + std::string(100, ']')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(_folder);
        ASSERT_TRUE(Files::Save(File(), c.text));

        Engine::Log::LogCapture log;
        Preferences prefs(_folder);
        EXPECT_TRUE(prefs.Keys().empty());
        EXPECT_EQ(log.Count("[Prefs] Damaged preferences file"), 1);

        auto names = Names();
        ASSERT_EQ(names.size(), 1u);
        // Calling rfind at position 0 is a starts-with test; the rest of the name varies.
        EXPECT_EQ(names[0].rfind("prefs.json.corrupt-", 0), 0u);
        EXPECT_EQ(Files::ReadText(_folder / names[0]), c.text);

        prefs.SetInt("Coins", 1);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Names().size(), 2u);
        EXPECT_EQ(Preferences(_folder).GetInt("Coins"), 1);
    }
}

TEST_F(PreferencesTest, EntriesOfOtherFormsAreKeptAndIntsOutOfRangeReadAsDefault) {
    ASSERT_TRUE(Files::Save(File(), R"({"Flag": true, "Nested": {"a": [1, 2]}, "Big": 5000000000, "N": 5})"));
    Preferences prefs(_folder);
    EXPECT_EQ(prefs.GetInt("N"), 5);
    // 5000000000 is above the int maximum of 2147483647.
    EXPECT_EQ(prefs.GetInt("Big", -1), -1);
    EXPECT_TRUE(prefs.HasKey("Flag"));
    EXPECT_EQ(prefs.GetString("Nested", "d"), "d");
    prefs.SetInt("N", 6);
    ASSERT_TRUE(prefs.Save());

    const std::string text = Files::ReadText(File()).value();
    // Depends on the dump putting one space after each colon.
    EXPECT_NE(text.find("\"Flag\": true"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Big\": 5000000000"), std::string::npos) << text;
    EXPECT_EQ(Preferences(_folder).GetInt("N"), 6);
}

TEST_F(PreferencesTest, InvalidUtf8IsRefused) {
    Preferences prefs(_folder);
    // A lone lead byte, a byte that UTF-8 never uses, and an encoded surrogate (U+D800) in turn.
    EXPECT_THROW(prefs.SetString("Name", "\xC3"), std::invalid_argument);
    EXPECT_THROW(prefs.SetInt("\xFF", 1), std::invalid_argument);
    EXPECT_THROW(prefs.SetString("Surrogate", "\xED\xA0\x80"), std::invalid_argument);
    EXPECT_FALSE(prefs.HasKey("Name"));
}

TEST_F(PreferencesTest, FailedSaveIsReportedAndRetried) {
    ASSERT_TRUE(Files::Save(_folder / "blocker", "a file where the folder should be"));
    Engine::Log::LogCapture log;
    // The folder path is a plain file, so nothing can be written below it. Loading must treat this
    // as a missing file: a failed load that could not be set aside would raise _mustNotOverwrite,
    // and Save would log another message than the one counted.
    Preferences prefs(_folder / "blocker");
    prefs.SetInt("Coins", 3);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(log.Count("[Prefs] Cannot save preferences: "), 1);
    EXPECT_EQ(prefs.GetInt("Coins"), 3);

    ASSERT_TRUE(Files::Delete(_folder / "blocker"));
    // No setter ran in between; the failed save left _dirty set, and the value is still in memory.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(_folder / "blocker").GetInt("Coins"), 3);
}
