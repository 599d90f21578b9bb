/*
 * Checks how level JSON becomes a LevelDocument and goes back to text. LevelFile::Read lifts an
 * older document to the current version, then builds cells, mechanics, goals and the win rule from
 * the "__type" names; LevelFile::Write turns the result into compact text with a fixed key order.
 * Several tests compare that text whole, so a change to a key, a default or the order shows up
 * here. Malformed documents run through a parameterised refusal suite, and the last two tests use
 * the position converter and LevelData directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Core/Json/JsonConverterVector2Int.h"
#include "Game/Levels/LevelConfigMigrationException.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/Goals/FillGoal.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerData.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawnerData.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerData.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpGoal.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicData.h"
#include "Game/Quillon/Mechanics/Tank/TankBotData.h"
#include "Game/Quillon/Model/EarlyWinRule.h"

using namespace Game::Quillon;
using Game::Levels::LevelConfigMigrationException;

// Defaults are first checked in memory, then in the written text. An absent win rule is left out
// of the output altogether, whereas empty lists and the empty goals object are still written.
TEST(LevelFileTest, AnEmptyLevelReadsWithItsDefaultsAndWritesEveryKey) {
    const LevelDocument config = LevelFile::Read(R"({"Version":3,"Data":{"__type":"LevelData"}})");
    ASSERT_NE(config.Data(), nullptr);
    EXPECT_TRUE(config.Data()->Cells.empty());
    EXPECT_TRUE(config.Data()->Mechanics.empty());
    EXPECT_TRUE(config.Data()->ExternalMechanics.empty());
    EXPECT_TRUE(config.Data()->Goals.empty());
    EXPECT_EQ(config.Data()->LevelTime, 30);
    EXPECT_EQ(config.Data()->SpawnBotLockTimeBeforeEnd, 2);
    EXPECT_EQ(config.Data()->BackgroundType, 0);
    EXPECT_EQ(config.Data()->CustomWinRule, nullptr);

    // A default booster makes the expected text cover a mechanic's own defaults as well, such as
    // SpeedUpCellCount 5 and SpeedUpPercent 25. The document is const, but Data() gives access to
    // a level that can still be changed.
    auto booster = std::make_shared<SpeedUpMechanicData>();
    config.Data()->Mechanics.push_back(booster);
    EXPECT_EQ(
        LevelFile::Write(config),
        R"({"Version":3,"Data":{"__type":"LevelData","Cells":[],"Mechanics":[{"__type":"SpeedUpMechanicData","Position":"0;0","IsInfinite":true,"FixedPosition":true,"RespawnDelay":0,"RespawnPosition":[],"RespawnLimit":0,"SpeedUpCellCount":5,"SpeedUpPercent":25}],"ExternalMechanics":[],"Goals":{"goals":[]},"LevelTime":30,"BackgroundType":0,"SpawnBotLockTimeBeforeEnd":2,"IsEarlyWin":false}})");
}

// The round trip is compared character for character. It holds only because the input is already
// compact and has its keys in the writer's order; a space or a swapped key in the literal would
// fail the test.
TEST(LevelFileTest, AWrittenLevelReadsBackTheSame) {
    const char* text =
        R"({"Version":3,"Data":{"__type":"LevelData","Cells":[{"Position":"3;-1"},{"Position":"4;-1"}],"Mechanics":[{"__type":"PlayerControllerMechanicData","Position":"3;-1","InitialDirection":4},{"__type":"TankBotData","Position":"4;-1"},{"__type":"CompetitorSpawnerData","Position":"4;-1","SpawnDelay":2,"RespawnDelay":4,"RespawnLock":false,"SpawnLimit":3,"PreInstalled":1.5}],"ExternalMechanics":[{"__type":"CherrySpawnerData","Position":"0;0","SpawnDelay":1,"RespawnDelay":3,"RespawnLock":true,"SpawnLimit":0,"PreInstalled":3,"MaxCountOnBoard":10}],"Goals":{"goals":[{"__type":"FillGoal","count":80},{"__type":"SpeedUpGoal","count":2}]},"LevelTime":0,"BackgroundType":2,"SpawnBotLockTimeBeforeEnd":3,"IsEarlyWin":false,"EarlyWinRule":{"__type":"EarlyWinRule"}}})";
    const LevelDocument config = LevelFile::Read(text);
    EXPECT_EQ(LevelFile::Write(config), text);
    EXPECT_EQ(config.Data()->Cells[0].Position, (Engine::Scene::Vec2Int{3, -1}));
    // For a competitor spawner the JSON key "PreInstalled" is read into SpeedRatio and may be a
    // fraction, here 1.5. Renaming the key to match the member would break stored levels.
    auto competitors = std::dynamic_pointer_cast<CompetitorSpawnerData>(config.Data()->Mechanics[2]);
    ASSERT_NE(competitors, nullptr);
    EXPECT_FLOAT_EQ(competitors->SpeedRatio, 1.5f);
    ASSERT_EQ(config.Data()->Goals.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<FillGoal>(config.Data()->Goals[0])->Count, 80);
    EXPECT_NE(std::dynamic_pointer_cast<EarlyWinRule>(config.Data()->CustomWinRule), nullptr);
}

// Of four mechanics two survive: the unknown CoinSpawnerData and the entry without "__type" are
// skipped without failing the read. The tank at index 0 and the hatch, which moves from index 3 to
// 1, keep their relative order.
TEST(LevelFileTest, UnknownEntriesAreDroppedAndTheOthersKeepTheirOrder) {
    const LevelDocument config = LevelFile::Read(R"({"Version":3,"Data":{"__type":"LevelData",
        "Mechanics":[{"__type":"TankBotData","Position":"1;0"},{"__type":"CoinSpawnerData","Position":"2;0"},
                     {"Position":"5;5"},{"__type":"HatchSpawnerData","Position":"3;0","RespawnLock":false}],
        "Goals":{"goals":[{"__type":"NoSuchGoal","count":1},{"__type":"SpeedUpGoal","count":2}]}}})");
    ASSERT_EQ(config.Data()->Mechanics.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<TankBotData>(config.Data()->Mechanics[0]), nullptr);
    auto hatch = std::dynamic_pointer_cast<HatchSpawnerData>(config.Data()->Mechanics[1]);
    ASSERT_NE(hatch, nullptr);
    // The text stores RespawnLock as false, and the hatch spawner still answers true.
    EXPECT_TRUE(hatch->GetRespawnLock());
    ASSERT_EQ(config.Data()->Goals.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<SpeedUpGoal>(config.Data()->Goals[0]), nullptr);
}

// Reading runs the migration first, so the old flag arrives as an EarlyWinRule and the coin
// spawner is gone before any entry is built. The flag itself reads false afterwards because the
// migration takes its key out.
TEST(LevelFileTest, AVersionTwoDocumentIsMigratedBeforeItIsRead) {
    const LevelDocument config =
        LevelFile::Read(R"({"Version":2,"Data":{"__type":"LevelData","IsEarlyWin":true,
        "ExternalMechanics":[{"__type":"CoinSpawnerData"},{"__type":"CherrySpawnerData","PreInstalled":4}]}})");
    EXPECT_EQ(config.Version, 3);
    EXPECT_NE(std::dynamic_pointer_cast<EarlyWinRule>(config.Data()->CustomWinRule), nullptr);
    EXPECT_FALSE(config.Data()->IsEarlyWin);
    ASSERT_EQ(config.Data()->ExternalMechanics.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<CherrySpawnerData>(config.Data()->ExternalMechanics[0])->PreInstalled,
              4);

    // In a current document the old flag means nothing.
    EXPECT_EQ(LevelFile::Read(R"({"Version":3,"Data":{"__type":"LevelData","IsEarlyWin":true}})")
                  .Data()
                  ->CustomWinRule,
              nullptr);
}

// A document without "Version" passes the migration as it is and is read as the current
// format: written back, it says so, and it reads again.
TEST(LevelFileTest, ADocumentWithoutVersionIsWrittenBackAtTheCurrentVersion) {
    const LevelDocument config = LevelFile::Read(R"({"Data":{"__type":"LevelData","LevelTime":45}})");
    EXPECT_EQ(config.Version, 3);
    const std::string written = LevelFile::Write(config);
    EXPECT_TRUE(written.starts_with(R"({"Version":3,)")) << written;
    const LevelDocument again = LevelFile::Read(written);
    ASSERT_NE(again.Data(), nullptr);
    // 45 differs from the default of 30, so the value must have come through the text.
    EXPECT_EQ(again.Data()->LevelTime, 45);
    EXPECT_EQ(LevelFile::Write(again), written);
}

// FAIL returns from the test without throwing, so the handler sees only what Read throws. An
// exception of another type is not caught here and fails the test.
TEST(LevelFileTest, ANewerDocumentIsRefused) {
    try {
        LevelFile::Read(R"({"Version":4,"Data":{"__type":"LevelData"}})");
        FAIL() << "a version-4 document was read";
    } catch (const LevelConfigMigrationException& error) {
        EXPECT_STREQ(error.what(),
                     "Target level version [Version(3)] is lower than current level version [Version(4)]");
    }
}

// Each parameter is the full text of a document that must be refused.
class LevelFileRefusal : public ::testing::TestWithParam<const char*> {};

// Any std::exception is accepted, so the suite pins that the read fails, not which layer fails it.
// The streamed text tells which document got through.
TEST_P(LevelFileRefusal, CannotBeRead) {
    EXPECT_THROW(LevelFile::Read(GetParam()), std::exception) << GetParam();
}

// The documents have a wrong type name for the data, a position with one number, a position with a
// letter, a win rule of unknown type and a win rule without a type. Unlike an unknown mechanic or
// goal, which is dropped, an unknown win rule refuses the whole document.
INSTANTIATE_TEST_SUITE_P(
    Documents, LevelFileRefusal,
    ::testing::Values(R"({"Version":3,"Data":{"__type":"Level"}})",
                      R"({"Version":3,"Data":{"__type":"LevelData","Cells":[{"Position":"3"}]}})",
                      R"({"Version":3,"Data":{"__type":"LevelData","Cells":[{"Position":"3;x"}]}})",
                      R"({"Version":3,"Data":{"__type":"LevelData","EarlyWinRule":{"__type":"Nope"}}})",
                      R"({"Version":3,"Data":{"__type":"LevelData","EarlyWinRule":{}}})"));

TEST(LevelFileTest, PositionTexts) {
    const Core::Json::JsonConverterVector2Int converter;
    EXPECT_EQ(converter.Deserialize("3;-1"), (Engine::Scene::Vec2Int{3, -1}));
    EXPECT_THROW(converter.Deserialize("3"), std::exception);
}

// AddMechanic picks the list by the kind of mechanic and ignores an instance it already has: the
// tank added twice counts once in Mechanics, and the cherry spawner goes to ExternalMechanics.
TEST(LevelFileTest, AddMechanicAndGridBounds) {
    LevelData level;
    auto tank = std::make_shared<TankBotData>();
    level.AddMechanic(tank);
    level.AddMechanic(tank);
    level.AddMechanic(std::make_shared<CherrySpawnerData>());
    EXPECT_EQ(level.Mechanics.size(), 1u);
    EXPECT_EQ(level.ExternalMechanics.size(), 1u);

    // Bounds start at the smallest coordinates and count both end cells: x from -2 to 3 gives 3 -
    // (-2) + 1 = 6, y from 1 to 4 gives 4. The cells between the two need not exist.
    level.Cells = {{{-2, 1}}, {{3, 4}}};
    const BoardBounds bounds = level.GridBounds();
    EXPECT_EQ(bounds.Position, (Engine::Scene::Vec3Int{-2, 1, 0}));
    EXPECT_EQ(bounds.Size, (Engine::Scene::Vec3Int{6, 4, 0}));
}
