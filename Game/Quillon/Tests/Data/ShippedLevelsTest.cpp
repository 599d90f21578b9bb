/*
 * Reads each level listed in the content catalog and checks that it can be played: it is at the
 * current version, passes validation, loses no entry in reading and has a presentation for each
 * goal. It also writes the level and reads it back to see that the text settles. The levels are
 * read straight from the source tree, so a content change alone can make this fail.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Assets/Catalog.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/Goals/GoalController.h"
#include "Game/Quillon/UI/Hud/GoalLooks.h"

namespace {

using namespace Game::Quillon;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
// which the caller checks for.
std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ShippedLevelsTest, EveryLevelOfTheCatalogLoadsAndCanBePlayed) {
    const std::string content = std::string(GAME_SOURCE_DIR) + "/Content/";
    std::string error;
    auto catalog = Engine::Assets::Catalog::LoadFile(content + "catalog.json", &error);
    ASSERT_NE(catalog, nullptr) << error;
    const auto goals = GoalLooks::DefaultConfig();
    int levels = 0;
    for (const auto& entry : catalog->Entries()) {
        if (entry.type != "level") continue;
        ++levels;
        // Adds the level's address to each failure message below, as one test covers them all.
        SCOPED_TRACE(entry.address);
        const std::string text = ReadText(content + entry.path);
        ASSERT_FALSE(text.empty());
        const LevelDocument config = LevelFile::Read(text);
        EXPECT_EQ(config.Version, LevelData::VERSION);
        ASSERT_NE(config.Data(), nullptr);
        EXPECT_NO_THROW(config.Data()->Validate(entry.address));
        // Every stored entry names a known class: none was dropped on the way in.
        const auto tree = nlohmann::ordered_json::parse(text);
        // Unknown types are dropped silently by the reader, so the counts are compared with the
        // raw JSON to notice a lost entry.
        EXPECT_EQ(config.Data()->Mechanics.size(), tree["Data"]["Mechanics"].size());
        EXPECT_EQ(config.Data()->ExternalMechanics.size(), tree["Data"]["ExternalMechanics"].size());
        EXPECT_EQ(config.Data()->Goals.size(), tree["Data"]["Goals"]["goals"].size());
        EXPECT_FALSE(config.Data()->Goals.empty());
        // Every goal has its presentation, or the level would refuse to start.
        for (const auto& goal : config.Data()->Goals)
            EXPECT_NE(goals->GetConfig(*goal), nullptr) << GoalController::GoalText(*goal);
        // Written back, the level is the document it was read from.
        EXPECT_EQ(LevelFile::Write(LevelFile::Read(LevelFile::Write(config))), LevelFile::Write(config));
    }
    // Without levels in the catalog the loop would check nothing and pass; the lower bound rules
    // that out.
    EXPECT_GE(levels, 12);
}

}  // namespace
