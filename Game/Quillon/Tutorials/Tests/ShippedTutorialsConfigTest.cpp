/*
 * Checks the tutorials config that ships with the game against the content it points to: the
 * English and Russian text tables and the JSON files of levels 3 and 10. The helpers reduce a
 * table or a level to a set of strings, so the test only asks whether a hint key or an "x;y" cell
 * is present. It reads the config once, checks names, GUIDs and background flags over the whole
 * list, then walks the list again for settings that belong to particular config classes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Scene/Math.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/Quillon/Tutorials/AdPlaceLockTutorialScriptConfig.h"
#include "Game/Quillon/Tutorials/LevelTutorialsInstaller.h"
#include "Game/Quillon/Tutorials/SimpleTutorialScriptConfig.h"
#include "Game/Quillon/Tutorials/Tutorial1.h"
#include "Game/Quillon/Tutorials/TutorialLevel3.h"
#include "Game/Tutorial/TutorialScriptDescriptor.h"
#include "Game/Tutorial/TutorialsConfig.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Quillon::Tutorials;

// A file that cannot be opened gives an empty string, not an error here. A missing table then
// shows up as missing keys, and a missing level as a parse exception.
std::string Read(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The keys of a "key = value" localization table.
std::set<std::string> Keys(const fs::path& path) {
    std::set<std::string> keys;
    std::istringstream lines(Read(path));
    for (std::string line; std::getline(lines, line);) {
        // The first " = " splits the line, so a text may contain the separator itself: "a.b = x =
        // y" gives the key "a.b". Lines without it, and those starting with '#', add nothing.
        const auto equals = line.find(" = ");
        if (!line.empty() && line[0] != '#' && equals != std::string::npos)
            keys.insert(line.substr(0, equals));
    }
    return keys;
}

// The "x;y" positions of a shipped level's cells, or of its mechanics of one kind.
std::set<std::string> Positions(const fs::path& level, const char* list, const char* type = nullptr) {
    // at() throws when "Data", the list or a "Position" is absent, so a changed level format fails
    // the test instead of giving an empty set.
    std::set<std::string> positions;
    const auto document = nlohmann::json::parse(Read(level));
    for (const auto& item : document.at("Data").at(list)) {
        if (!type || item.value("__type", std::string()) == type)
            positions.insert(item.at("Position").get<std::string>());
    }
    return positions;
}

// Must match the form of "Position" in the level files exactly, as the two are compared as
// strings: cell (3, 4) becomes "3;4", without spaces.
std::string Text(Engine::Scene::Vec2Int cell) {
    return std::to_string(cell.x) + ";" + std::to_string(cell.y);
}

// The game's one tutorials config: every tutorial reads with its class, the hint keys have
// texts in both languages, and the cells fit the shipped levels.
TEST(ShippedTutorialsConfigTest, ListsEveryTutorialOfTheGameWithSettingsThatFitTheShippedLevels) {
    // Comes before the parse, so that the config classes are known when their entries are read.
    LevelTutorialsInstaller::RegisterTypes();
    const fs::path content = fs::path(GAME_SOURCE_DIR) / "Content";
    auto config = Game::Tutorial::TutorialsConfig::FromJson(Read(content / "Tutorials/TutorialsConfig.json"));
    std::vector<std::string> names;
    std::vector<std::string> background;
    std::set<std::string> references;
    for (const auto& descriptor : config->Tutorials()) {
        // Ends the test at the first bad entry, because the lines below and the second loop
        // dereference the descriptor without another check.
        ASSERT_TRUE(descriptor && descriptor->Config()) << "a config that does not read";
        names.push_back(descriptor->Name());
        if (descriptor->IsBackground()) background.push_back(descriptor->Name());
        // The set drops duplicates: with 12 names and one GUID used twice it holds 11 entries, and
        // the size check below fails.
        references.insert(descriptor->Reference().Guid().value_or(""));
        // Catches an entry whose settings belong to the class of a different tutorial.
        EXPECT_EQ(descriptor->Config()->ScriptType().Name(), descriptor->Name());
    }
    // Compares vectors, so the order in the config counts as well as the names.
    EXPECT_EQ(names, (std::vector<std::string>{"TutorialLevel1", "TutorialLevel2", "TutorialLevel3",
                                               "TutorialLevel4", "TutorialLevel5", "Tutorial2", "Tutorial1",
                                               "BoxTutorial", "CarpetTutorial", "AdPlaceLockTutorial",
                                               "FirstAdSlowerTutorial", "FirstLevelFailTutorial"}));
    EXPECT_EQ(references.size(), names.size()) << "each tutorial keeps its progress under its own GUID";
    EXPECT_EQ(background, (std::vector<std::string>{"Tutorial2", "Tutorial1", "FirstAdSlowerTutorial",
                                                    "FirstLevelFailTutorial"}));

    const auto english = Keys(content / "Localization/Main.en.txt");
    const auto russian = Keys(content / "Localization/Main.ru.txt");
    for (const auto& descriptor : config->Tutorials()) {
        // Starts empty for each entry; the casts below fill it only for config classes that have a
        // hint.
        std::string hint;
        if (auto level1 = std::dynamic_pointer_cast<Tutorial1Config>(descriptor->Config())) {
            // Both of level 1's words are set and have texts; the second is checked below.
            EXPECT_FALSE(level1->Hint1().empty());
            EXPECT_TRUE(english.count(level1->Hint1())) << level1->Hint1();
            EXPECT_TRUE(russian.count(level1->Hint1())) << level1->Hint1();
            hint = level1->Hint2();
        }
        if (auto simple = std::dynamic_pointer_cast<SimpleTutorialScriptConfig>(descriptor->Config()))
            hint = simple->Hint();
        if (auto lock = std::dynamic_pointer_cast<AdPlaceLockTutorialScriptConfig>(descriptor->Config())) {
            hint = lock->Hint();
            // The origin of level 10's ad-locked area, where the lock sits.
            EXPECT_TRUE(Positions(content / "Levels/Level_10.json", "Mechanics", "AdPlaceLockMechanicData")
                            .count(Text(lock->TargetCell())));
        }
        if (auto level3 = std::dynamic_pointer_cast<TutorialLevel3Config>(descriptor->Config())) {
            // Cells of level 3's board, more than the two that send an id.
            const auto cells = Positions(content / "Levels/Level_3.json", "Cells");
            EXPECT_GE(level3->Checkpoints().size(), 2u);
            // The set holds the cells present on the board, so a checkpoint in a gap of the board
            // fails too, not just one beyond its edge.
            for (const auto cell : level3->Checkpoints()) EXPECT_TRUE(cells.count(Text(cell))) << Text(cell);
        }
        // With no hint key set there is nothing to look up in the tables.
        if (hint.empty()) continue;
        EXPECT_TRUE(english.count(hint)) << hint;
        EXPECT_TRUE(russian.count(hint)) << hint;
    }
}

}  // namespace
