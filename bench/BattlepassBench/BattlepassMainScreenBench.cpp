// The season pass's main screen opened headless on a pass of 50 and one of 200 levels, a free
// and a paid cell a level: the template made, the rows and cells built and placed, the bars set
// and the screen shown.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/Transaction.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Core/Rewards/RewardTypes.h"
#include "Core/UI/Base/UIModelView.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Game/Battlepass/BattlepassDisplayAction.h"
#include "Game/Battlepass/BattlepassGlobalConfig.h"
#include "Game/Battlepass/BattlepassGlobalInstaller.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/Battlepass/UI/BattlepassMainScreen.h"
#include "Game/Battlepass/UI/BattlepassTemplates.h"
#include "Game/Score/ScoreInstaller.h"

namespace {

using namespace Game::Battlepass;

// `levels` levels 100 points apart, a free cell of coins and a paid cell of gems on each.
std::string PassJson(int levels) {
    // The three lists are filled in one loop and pasted into the JSON at the end, so they have the
    // same length: entry n of either line belongs to threshold n.
    std::string thresholds;
    std::string free;
    std::string paid;
    // Returns one level's object holding a single reward with a single pack. The closing brackets
    // in the last piece match those opened in the first, so the two have to be edited together.
    const auto cell = [](const char* item, int amount) {
        return std::string(
                   R"({"Rewards":[{"Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack",)") +
               R"("Reference":")" + item + R"(","Amount":)" + std::to_string(amount) + "}}}]}}]}";
    };
    for (int level = 0; level < levels; ++level) {
        // JSON allows no trailing comma, so the separator goes in front of each element but the
        // first.
        const std::string comma = level ? "," : "";
        thresholds += comma + std::to_string(level * 100);
        // The coin amounts grow with the level, 1 on the first and 50 on the fiftieth, while each
        // paid cell gives one gem.
        free += comma + cell("c01e5000000040000000000000000001", level + 1);
        paid += comma + cell("9e350000000040000000000000000002", 1);
    }
    // The first line has no requirement; the second carries one, which is what sets the paid cells
    // apart from the free ones.
    return R"({"Reference":"a0000000000000000000000000000003",
  "Timing":{"__type":"DurationBattlepassTiming","Duration":3600},
  "Balance":{"ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"s","_scoreReference":"5c000000000000000000000000000001"}],
   "Segmentation":[{"__type":"BattlepassSegment","GUID":"g1","ID":"all",
     "Config":{"__type":"BattlepassRewardConfig","Levels":[)" +
           thresholds + R"(],"Lines":[{"Levels":[)" + free +
           R"(]},{"Requirement":{"__type":"RequirementDISABLED"},"Levels":[)" + paid + R"(]}]}}]},
  "Visual":{"__type":"BattlepassGlobalVisual","Main":"Battlepass/Main","Widget":"Battlepass/Widget",
    "WidgetRoot":"widgets"}})";
}

// A running pass a third of the way through its levels, last shown where it stands.
struct Season {
    // Registers the types and templates, reads the pass and brings its model to a running state
    // with a score. The registrations come first because the JSON names its classes through
    // "__type".
    explicit Season(int levels) {
        Core::Items::ItemTypes::Register();
        Core::Requirements::RequirementTypes::Register();
        Core::Rewards::RewardTypes::Register();
        Game::Score::ScoreInstaller::RegisterTypes();
        BattlepassGlobalInstaller::RegisterTypes();
        BattlepassTemplates::Register();
        auto config = BattlepassGlobalConfig::FromJson(PassJson(levels));
        // Leaves `model` and `canvas` null when the pass can't be read. The benchmark tests
        // `model` before it uses either.
        if (!config) return;
        model = std::make_shared<BattlepassGlobalModel>(
            config, std::make_shared<BattlepassRecord>(config->Reference(), 1, BattlepassRetention::KeepD30),
            nullptr);
        BattlepassModel::Services services;
        services.Items = items;
        model->Set(services);
        model->Initialize();
        model->Activate();
        // The integer division comes first: 50 levels give 16 * 100 + 50 = 1650 and 200 give 6650.
        // The extra 50 puts the score halfway between two thresholds, so the bar of the current
        // level is partly filled.
        const int score = levels / 3 * 100 + 50;
        items->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Game,
            std::make_shared<Core::Items::ConsumablePack>(
                Core::Interface::Items::ItemReference("5c000000000000000000000000000001"), score),
            "bench"));
        // The same number as the score just applied, so the shown and the earned score agree when
        // the screen opens.
        model->Data()->SetVisualScore(score);
        canvas = Engine::Scene::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
    }

    // Declared first and so destroyed last, after the model and the canvas.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<BattlepassGlobalModel> model;
    std::shared_ptr<Engine::Scene::GameObject> canvas;
};

// Each iteration makes the screen from its template, runs its show to the end on the test loop and
// then, with the clock stopped, takes it down again.
void BM_OpenMainScreen(benchmark::State& state) {
    Engine::Scene::SceneManager::Instance().Reset();
    const int levels = static_cast<int>(state.range(0));
    {
        // The inner block ends the season, with its canvas and model, before the scenes are reset
        // below.
        Season season(levels);
        if (!season.model) {
            state.SkipWithError("the pass did not read");
            return;
        }
        std::size_t cells = 0;
        for (auto _ : state) {
            auto root = Engine::Scene::TemplateRegistry::Instance().Instantiate(
                BattlepassTemplates::MainAddress, season.canvas);
            auto screen = root->GetComponent<BattlepassMainScreen>();
            // The lambda captures nothing and takes both pointers as parameters, because a
            // coroutine copies its parameters into its frame. Captures would live in the lambda
            // object, which is gone at the end of this statement while the coroutine may still be
            // suspended.
            auto shown = [](std::shared_ptr<BattlepassMainScreen> s,
                            std::shared_ptr<BattlepassScreenModel> m) -> Engine::Tasks::Task<> {
                // The view's own show, as the window manager runs it.
                std::shared_ptr<Core::UI::UIModelView> view = s;
                co_await view->Initialize(m);
                co_await view->Show();
            }(screen, std::make_shared<BattlepassScreenModel>(BattlepassTemplates::MainAddress, season.model,
                                                              "bench"));
            // The show may wait across frames, so the loop is stepped until the task completes.
            // The limit of 120 frames turns a show that hangs into a reported error.
            if (!season.loop.StepUntil([&] { return shown.IsCompleted(); }, 120)) {
                state.SkipWithError("the screen never showed");
                // The error call doesn't leave a range-based loop by itself, so the break is
                // needed.
                break;
            }
            cells = screen->Cells().size();
            benchmark::DoNotOptimize(screen->ListFill());
            // The screen and its model leave at the end of the frame, outside the measure.
            state.PauseTiming();
            // The local references are dropped around the Destroy call, so this function no longer
            // holds the screen or its root when the frame below is stepped. The next iteration
            // then starts with an empty canvas.
            screen.reset();
            Engine::Scene::Destroy(root);
            root.reset();
            season.loop.StepFrames(1);
            state.ResumeTiming();
        }
        state.counters["cells"] = static_cast<double>(cells);
    }
    Engine::Scene::SceneManager::Instance().Reset();
}
// Four times the levels between the two runs shows how the opening time grows with the length of
// the pass.
BENCHMARK(BM_OpenMainScreen)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
