/*
 * Checks that the booster windows and the mechanic records behind them agree. WindowBoard places a
 * mechanic and opens its window; the tests then set fields as a user would and read the record, or
 * prepare the record and read the fields. The edits checked before Hide are already in the record,
 * while turning Random on changes the respawn cells when the window hides, so the order of Hide
 * and the checks matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Quillon/LevelEditor/Tests/MechanicWindowFixture.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Engine::Scene::Vec2Int;
using Testing::ShownFieldLabels;
using Testing::WindowBoard;

namespace {

// The header must hold a label named "title".
std::string Title(const Core::UISolution::WindowFrame& window) {
    return window.Header().Q<Engine::UI::Elements::Label>("title")->Text();
}

}  // namespace

TEST(BoosterWindows, ANewSpeedUpOpensFixedAndInfiniteWithTheRespawnControlsDisabled) {
    WindowBoard w;
    const auto speedUp = w.Place<SpeedUpMechanic>({0, 0});
    // The window edits this same record, so it is fetched once and read again after each change.
    const auto record = speedUp->GetMechanicData<SpeedUpMechanicData>();
    EXPECT_TRUE(record->IsInfinite);
    EXPECT_TRUE(record->FixedPosition);
    EXPECT_TRUE(record->RespawnPosition.empty());
    EXPECT_EQ(std::make_pair(record->RespawnDelay, record->RespawnLimit), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(record->SpeedUpCellCount, record->SpeedUpPercent), std::make_pair(5, 25));

    const auto window = w.Open<SpeedUpMechanicWindow>(*speedUp);
    EXPECT_EQ(Title(*window), "SpeedUpMechanicWindow");
    EXPECT_EQ(ShownFieldLabels(window->Body()),
              (std::vector<std::string>{"Fixed Position", "Random", "Respawn Delay", "Respawn Limit",
                                        "Infinite", "SpeedUpCellCount", "SpeedUpPercent"}));
    // No respawn cell means Random starts on. It is disabled all the same because the position is
    // fixed, and the respawn limit is disabled because the booster is infinite.
    EXPECT_TRUE(window->RandomField()->Value());
    EXPECT_FALSE(window->RandomField()->EnabledSelf());
    EXPECT_FALSE(window->SpawnPositionField()->EnabledSelf());
    EXPECT_FALSE(window->RespawnLimitField()->EnabledSelf());
    EXPECT_EQ(window->CellCountField()->Value(), 5);

    // The controls open in a chain: releasing the fixed position enables Random, and the spawn
    // cell stays disabled until Random is off.
    window->FixedPositionField()->SetValue(false);
    EXPECT_FALSE(record->FixedPosition);
    EXPECT_TRUE(window->RandomField()->EnabledSelf());
    EXPECT_FALSE(window->SpawnPositionField()->EnabledSelf());
    window->RandomField()->SetValue(false);
    EXPECT_TRUE(window->SpawnPositionField()->EnabledSelf());
    // Turning Random off writes no cell by itself; the list fills when one is typed.
    EXPECT_TRUE(record->RespawnPosition.empty());
    window->SpawnPositionField()->SetValue({3, 4});
    EXPECT_EQ(record->RespawnPosition, (std::vector<Vec2Int>{{3, 4}}));
    // Typing a cell also moves the board's selector onto it.
    const auto selector = w.views->EditorView()->CellView()->GetTransform()->Position();
    EXPECT_EQ(selector, w.editor->GetLevelModel()->GetLayout().GridToWorld({3, 4}));
    window->InfiniteField()->SetValue(false);
    EXPECT_TRUE(window->RespawnLimitField()->EnabledSelf());
    window->RespawnLimitField()->SetValue(2);
    window->PercentField()->SetValue(40);
    EXPECT_EQ(std::make_pair(record->RespawnLimit, record->SpeedUpPercent), std::make_pair(2, 40));

    // "Random" is learnt only when the window hides.
    window->RandomField()->SetValue(true);
    EXPECT_EQ(record->RespawnPosition, (std::vector<Vec2Int>{{3, 4}}));
    window->Hide();
    EXPECT_TRUE(record->RespawnPosition.empty());
}

// Each case opens a window on the cells in before, types a cell, sets Random, hides the window and
// compares the record with after. The window shows the first cell alone, so the later ones must
// come through untouched.
TEST(BoosterWindows, HidingKeepsOrDropsTheShownCellAndLeavesFurtherOnes) {
    struct Case {
        const char* name;
        std::vector<Vec2Int> before;
        bool random;
        Vec2Int typed;
        std::vector<Vec2Int> after;
    };
    // Typing (-1, 3) over (1, 1) replaces the first cell and keeps (2, 2). Typing (99, -99) is
    // clamped to the field's corner, (5, -5). Leaving with Random on removes just the shown cell,
    // so (1, 1), (2, 2) becomes (2, 2).
    const Case cases[] = {
        {"no cell, random left on", {}, true, {0, 0}, {}},
        {"two cells, the first rewritten", {{1, 1}, {2, 2}}, false, {-1, 3}, {{-1, 3}, {2, 2}}},
        {"a cell outside the field", {{1, 1}}, false, {99, -99}, {{5, -5}}},
        {"random turned on", {{1, 1}, {2, 2}}, true, {1, 1}, {{2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowBoard w;
        const auto booster = w.Place<StopBotMechanic>({0, 0});
        const auto record = booster->GetMechanicData<StopBotMechanicData>();
        // Set before the window opens, because a fixed position would disable Random and the spawn
        // cell.
        record->FixedPosition = false;
        record->RespawnPosition = c.before;
        const auto window = w.Open<StopBotMechanicWindow>(*booster);
        EXPECT_EQ(Title(*window), "StopBotMechanic");
        EXPECT_EQ(window->RandomField()->Value(), c.before.empty());
        if (!c.before.empty()) EXPECT_EQ(window->SpawnPositionField()->Value(), c.before.front());
        // Random goes off first so that a cell can be typed, even in the cases that end with it
        // on.
        window->RandomField()->SetValue(false);
        // The last case types the cell already shown, (1, 1), so no edit is sent and the removal
        // comes from Random alone.
        if (c.typed != window->SpawnPositionField()->Value()) window->SpawnPositionField()->SetValue(c.typed);
        window->RandomField()->SetValue(c.random);
        window->Hide();
        EXPECT_EQ(record->RespawnPosition, c.after);
    }
}

TEST(BoosterWindows, TheFieldSlowerShowsOnlyItsDurationAndCooldown) {
    WindowBoard w;
    const auto slower = w.Place<AdFieldSlowerMechanic>({0, 0});
    const auto window = w.Open<AdFieldSlowerMechanicWindow>(*slower);
    EXPECT_EQ(Title(*window), "Ad Field Slower Mechanic");
    EXPECT_EQ(ShownFieldLabels(window->Body()), (std::vector<std::string>{"Duration", "Cooldown"}));
    EXPECT_EQ(window->DurationField()->Value(), 5);
    window->CooldownField()->SetValue(9);
    EXPECT_EQ(slower->GetMechanicData<AdFieldSlowerMechanicData>()->Cooldown, 9);
    // Held across Hide to show that closing a window without respawn controls adds no respawn
    // cell.
    const auto record = slower->GetMechanicData<AdFieldSlowerMechanicData>();
    window->Hide();
    EXPECT_TRUE(record->RespawnPosition.empty());
}
