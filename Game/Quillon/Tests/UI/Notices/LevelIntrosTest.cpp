/*
 * Checks how level intro lines are looked up and which entries are refused, then holds the shipped
 * intro file against the shipped levels and localization tables. The helpers read content straight
 * from the source tree, so a change to a level board or a text table can fail these tests without
 * any code changing.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Engine/Testing/TestPaths.h"
#include "Game/Quillon/UI/Notices/LevelIntros.h"

namespace {

using Game::Quillon::LevelIntros;

// A file that cannot be opened reads as an empty string. JSON parsing then throws on it, while
// Keys() returns an empty set.
std::string Read(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string ContentPath(const std::string& relative) {
    return std::string(GAME_SOURCE_DIR) + "/Content/" + relative;
}

// Whether a shipped level's board holds a mechanic whose class begins with the kind.
bool Holds(int level, const std::string& kind) {
    const auto document =
        nlohmann::json::parse(Read(ContentPath("Levels/Level_" + std::to_string(level) + ".json")));
    // Both lists must exist, since at() throws on a missing key. An entry without a type reads as
    // an empty string and matches no non-empty kind.
    for (const char* list : {"Mechanics", "ExternalMechanics"})
        for (const auto& mechanic : document.at("Data").at(list))
            if (mechanic.value("__type", std::string()).starts_with(kind)) return true;
    return false;
}

// Collects the text before the first " = " of each line, so "a.b = c = d" gives "a.b". Blank
// lines, lines starting with # and lines without the separator are skipped.
std::set<std::string> Keys(const std::string& table) {
    std::set<std::string> keys;
    std::istringstream lines(Read(ContentPath("Localization/" + table)));
    for (std::string line; std::getline(lines, line);)
        if (const auto equals = line.find(" = ");
            !line.empty() && line[0] != '#' && equals != std::string::npos)
            keys.insert(line.substr(0, equals));
    return keys;
}

TEST(LevelIntrosTest, GivesTheLineOfItsLevelAndNoneToOthers) {
    const auto intros = LevelIntros::FromJson(
        R"({"Intros": [{"Level": 7, "Kind": "Tank", "Text": "a"}, {"Level": 8, "Kind": "Sprinkler", "Text": "b"}]})");
    EXPECT_EQ(intros.TextFor(7), "a");
    EXPECT_EQ(intros.TextFor(8), "b");
    EXPECT_EQ(intros.TextFor(1), "");
    EXPECT_EQ(LevelIntros().TextFor(7), "");
}

TEST(LevelIntrosTest, RefusesEntriesThatCannotBeShown) {
    // In turn: a level below one, an empty text, and two entries for the same level.
    const char* documents[] = {
        R"({"Intros": [{"Level": 0, "Kind": "Tank", "Text": "a"}]})",
        R"({"Intros": [{"Level": 7, "Kind": "Tank", "Text": ""}]})",
        R"({"Intros": [{"Level": 7, "Kind": "Tank", "Text": "a"}, {"Level": 7, "Kind": "Tank", "Text": "b"}]})",
    };
    for (const char* document : documents)
        EXPECT_THROW(LevelIntros::FromJson(document), std::invalid_argument) << document;
}

// Each shipped line has its texts and stands on the first level that brings its kind.
TEST(LevelIntrosTest, TheShippedLinesNameTheKindTheirLevelIsTheFirstToBring) {
    const auto intros = LevelIntros::FromJson(Read(ContentPath("Quillon/LevelIntros.json")));
    // Without this check an empty file would pass, because the loop below would have nothing to
    // test.
    ASSERT_FALSE(intros.Intros().empty());
    const auto english = Keys("Main.en.txt");
    const auto russian = Keys("Main.ru.txt");
    for (const auto& intro : intros.Intros()) {
        EXPECT_TRUE(english.count(intro.Text)) << intro.Text;
        EXPECT_TRUE(russian.count(intro.Text)) << intro.Text;
        // An empty kind is a prefix of every type name, so Holds() would accept any mechanic for
        // it.
        ASSERT_FALSE(intro.Kind.empty()) << intro.Level;
        EXPECT_TRUE(Holds(intro.Level, intro.Kind)) << intro.Kind << " on level " << intro.Level;
        // For an intro on level 7 this looks through levels 1 to 6, none of which may hold the
        // kind.
        for (int earlier = 1; earlier < intro.Level; ++earlier)
            EXPECT_FALSE(Holds(earlier, intro.Kind)) << intro.Kind << " already on level " << earlier;
    }
}

}  // namespace
