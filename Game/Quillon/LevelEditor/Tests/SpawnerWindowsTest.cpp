/*
 * Places spawners on a test board, opens their property windows and compares the fields shown with
 * the records behind them. The first test covers the labels and starting values of the four kinds;
 * the second writes through the fields and reads the record, and for one value the stored JSON.
 * Window and record are tied together by the placed spawner, so a value set in a field can be read
 * from the record straight away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/LevelEditor/Tests/MechanicWindowFixture.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Engine::Scene::Vec2Int;
using Testing::ShownFieldLabels;
using Testing::WindowBoard;

namespace {

std::string Title(const Core::UISolution::WindowFrame& window) {
    return window.Header().Q<Engine::UI::Elements::Label>("title")->Text();
}

// In the order the window shows them, because the label lists are compared element by element.
const std::vector<std::string> Timing{"Spawn Delay", "Respawn Delay", "Spawn Limit", "Respawn Lock"};

// `labels` is taken by value, so the shared Timing list stays unchanged while the extra names go
// after it.
std::vector<std::string> With(std::vector<std::string> labels, const std::vector<std::string>& more) {
    labels.insert(labels.end(), more.begin(), more.end());
    return labels;
}

}  // namespace

TEST(SpawnerWindows, EachKindShowsItsTimingAndItsOwnFieldsUnderItsClassName) {
    WindowBoard w;
    const auto mosquito = w.Place<MosquitoSpawner>({0, 0});
    const auto hatch = w.Place<HatchSpawner>({1, 0});
    const auto competitor = w.Place<CompetitorSpawner>({2, 0});
    // A cherry spawner stands outside the cells.
    const auto cherry = w.Place<CherrySpawner>({-8, 9});
    ASSERT_NE(cherry, nullptr);
    ASSERT_TRUE(cherry->IsExternal());

    struct Case {
        LevelModel::MechanicPtr spawner;
        const char* title;
        std::vector<std::string> labels;
        std::vector<int> timing;  // spawn delay, respawn delay, spawn limit, lock
    };
    const Case cases[] = {
        {mosquito, "SpawnerMechanicWindow", Timing, {1, 3, 0, 1}},
        {hatch, "HatchSpawnerWindow", With(Timing, {"Life Time"}), {1, 3, 0, 1}},
        {competitor, "CompetitorSpawnerWindow", With(Timing, {"Speed Ratio"}), {1, 3, 0, 1}},
        {cherry,
         "CherrySpawnerWindow",
         {"Spawn Delay", "Respawn Delay", "Respawn Lock", "Pre-installed", "Max Count On Board"},
         {0, 5, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const auto window = w.Open<MechanicEditorWindow>(*c.spawner);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Title(*window), c.title);
        EXPECT_EQ(ShownFieldLabels(window->Body()), c.labels);
        // The two accessors return different pointer types, so both branches are converted to the
        // common base to give the conditional one type. The cast then goes across to the timing
        // interface.
        const auto data = std::dynamic_pointer_cast<ISpawnerMechanicData>(
            c.spawner->IsExternal()
                ? std::shared_ptr<Core::Json::JsonPolymorphicBase>(c.spawner->ExternalData())
                : std::shared_ptr<Core::Json::JsonPolymorphicBase>(c.spawner->Data()));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ((std::vector<int>{data->GetSpawnDelay(), data->GetRespawnDelay(), data->GetSpawnLimit(),
                                    data->GetRespawnLock()}),
                  c.timing);
    }
    // Opened again under its own window class, as the base class used in the loop does not offer
    // the fields read here.
    const auto cherryWindow = w.Open<CherrySpawnerWindow>(*cherry);
    EXPECT_EQ(cherryWindow->PreInstalledField()->Value(), 3);
    EXPECT_EQ(cherryWindow->MaxCountField()->Value(), 10);
    EXPECT_EQ(cherryWindow->SpawnDelayField()->Value(), 0);
    EXPECT_EQ(cherryWindow->RespawnDelayField()->Value(), 5);
}

TEST(SpawnerWindows, ChangesAreWrittenAsEnteredAndTheSpeedRatioIsStoredUnderPreInstalled) {
    QuillonJsonTypes::Register();
    WindowBoard w;
    const auto competitor = w.Place<CompetitorSpawner>({0, 0});
    const auto window = w.Open<CompetitorSpawnerWindow>(*competitor);
    window->SpeedRatioField()->SetValue(1.5f);
    // A negative delay goes into the record as entered: the field neither clamps nor refuses it.
    window->RespawnDelayField()->SetValue(-3);
    window->SpawnLimitField()->SetValue(4);
    window->RespawnLockField()->SetValue(false);
    const auto record = competitor->GetMechanicData<CompetitorSpawnerData>();
    EXPECT_FLOAT_EQ(record->SpeedRatio, 1.5f);
    EXPECT_EQ(record->RespawnDelay, -3);
    EXPECT_EQ(record->SpawnLimit, 4);
    EXPECT_FALSE(record->RespawnLock);

    LevelDocument document;
    LevelDocument::SetData(document, w.editor->GetLevelModel()->GetData(), 3);
    // The competitor is the only mechanic placed so far, so index 0 is its record.
    const auto stored = nlohmann::json::parse(LevelFile::Write(document))["Data"]["Mechanics"][0];
    // 1.5 has an exact binary form, so the step from float to double changes nothing.
    EXPECT_DOUBLE_EQ(stored["PreInstalled"].get<double>(), 1.5);

    // A hatch always locks, and its window says so whatever is entered.
    const auto hatch = w.Place<HatchSpawner>({1, 0});
    const auto hatchWindow = w.Open<HatchSpawnerWindow>(*hatch);
    hatchWindow->RespawnLockField()->SetValue(false);
    // The field puts itself back to true after the false entered above.
    EXPECT_TRUE(hatchWindow->RespawnLockField()->Value());
    hatchWindow->LifeTimeField()->SetValue(7);
    EXPECT_EQ(hatch->GetMechanicData<HatchSpawnerData>()->LifeTicks, 7);

    // The cherry window leaves the hidden limit as it was.
    const auto cherry = w.Place<CherrySpawner>({-8, 9});
    auto cherryRecord = cherry->GetMechanicData<CherrySpawnerData>();
    // Set before the window opens, and to a value other than the default 0, so a window that wrote
    // the hidden limit back would be noticed.
    cherryRecord->SpawnLimit = 6;
    const auto cherryWindow = w.Open<CherrySpawnerWindow>(*cherry);
    cherryWindow->PreInstalledField()->SetValue(1);
    cherryWindow->MaxCountField()->SetValue(2);
    // Reads the record fetched before the window was opened. The first two values come from the
    // fields and the 6 is the untouched limit, so window and test work on the same record.
    EXPECT_EQ(std::vector<int>(
                  {cherryRecord->PreInstalled, cherryRecord->MaxCountOnBoard, cherryRecord->SpawnLimit}),
              std::vector<int>({1, 2, 6}));
}
