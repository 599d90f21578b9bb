// The win streak ladder built and cleared for segments of 10 and 100 wins: slots, checkpoint
// elements, the finish, a step per win shown and the clouds.

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

#include "Core/Items/ItemTypes.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorph.h"
#include "Core/Quorrel/Campaign.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Game/Winstreak/UI/WinstreakMainScreen.h"
#include "Game/Winstreak/UI/WinstreakTemplates.h"
#include "Game/Winstreak/WinstreakInstaller.h"
#include "Game/Winstreak/WinstreakModel.h"

namespace {

using namespace Game::Winstreak;

// Gives the ladder config a member to be read through. The `Polymorph` argument has the reader
// choose the concrete class from the "__type" key, which a plain member would not ask for.
struct ConfigDocument {
    std::shared_ptr<Game::ExportedContent::ContentConfig> Config;
    template <class V>
    void Describe(V& v) {
        v("Config", Config, Core::Json::Polymorph);
    }
};

// Checkpoints of 10 wins each, `wins` in all.
std::string ConfigJson(int wins) {
    std::string checkpoints;
    // Whole tens only: 10 wins give one checkpoint, 100 give ten, and 25 would give two with the
    // remainder dropped.
    for (int index = 0; index < wins / 10; ++index) {
        if (index) checkpoints += ",";
        checkpoints += R"({"_winCount": 10, "_icon": "box", "_rewards": {"Entries": []}})";
    }
    // The tail closes in order: the checkpoint list, the segment, the segment list, `_config`,
    // `Config` and the document.
    return R"({"Config": {"__type": "LoadableWinstreakConfig", "_reference": "w1", "_config": {)"
           R"("_mainWindow": "Winstreak/MainScreen", "_segments": [{"_id": "a", "_requirement": null, )"
           R"("_checkpoints": [)" +
           checkpoints + "]}]}}}";
}

struct Ladder {
    explicit Ladder(int wins) {
        // Registration comes before the config is read and the screen is instantiated, because
        // both look things up by name: "__type" in the JSON and the address of the screen
        // template.
        Core::Items::ItemTypes::Register();
        WinstreakInstaller::RegisterTypes();
        WinstreakTemplates::Register();
        const std::int64_t now = std::time(nullptr);
        auto config = Core::Json::Json::Deserialize<ConfigDocument>(ConfigJson(wins)).Config;
        // The times are taken around the present, from an hour ago to two days ahead, so the
        // campaign does not depend on a fixed date.
        auto campaign = std::make_shared<Core::Quorrel::Campaign>(
            "winstreak_bench", "Winstreak", "winstreak", 1, 1, std::nullopt,
            Core::Quorrel::QuorrelStatus::ACTIVE,
            Core::Quorrel::Distribution("dated", now - 3600, now - 3600, now + 86400, now + 2 * 86400));
        model = std::make_shared<WinstreakModel>(
            campaign, config, std::make_shared<LoadableWinstreakRecord>("winstreak_bench"));
        // The model is a parameter and not a capture: the lambda object is gone after this
        // statement, while the coroutine frame keeps its own parameters for a later resume. The
        // two frames below let the task go on.
        [](WinstreakModel& m) -> Engine::Tasks::Task<> { co_await m.Initialize(); }(*model).Forget();
        loop.StepFrames(2);
        // Every win shown: a step stands on each slot and each checkpoint.
        model->Record()->SetLastCheckpoint(wins / 10);
        auto canvas = Engine::Scene::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        auto root = Engine::Scene::TemplateRegistry::Instance().Instantiate(
            WinstreakTemplates::MainScreenAddress, canvas);
        screen = root->GetComponent<WinstreakMainScreen>();
        screen->SetModel(
            std::make_shared<WinstreakMainScreenModel>(WinstreakTemplates::MainScreenAddress, model));
        loop.StepFrames(1);
    }

    // Declared first, so it is destroyed last: the screen and the model are released while the
    // loop still exists.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<WinstreakModel> model;
    std::shared_ptr<WinstreakMainScreen> screen;
};

void BuildAndClear(benchmark::State& state) {
    // Setting up the ladder stays outside the timed loop, and the same screen is reused by each
    // iteration.
    Ladder ladder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ladder.screen->BuildLadder();
        benchmark::DoNotOptimize(ladder.screen->Cells().size());
        ladder.screen->ClearShowing();
        // The cleared objects leave the scene at the end of the frame.
        state.PauseTiming();
        // Stepped with the clock stopped, so the frame is not counted in the result. Without the
        // step, cleared objects would pile up from one iteration to the next.
        ladder.loop.Step();
        state.ResumeTiming();
    }
    // Worked out once after the loop and reported as a plain value, not divided by time or
    // iterations.
    state.counters["steps"] =
        static_cast<double>(ladder.model->CalculateLastPosition() + ladder.model->Record()->LastCheckpoint());
}
// Each argument is a separate run and arrives as `state.range(0)`.
BENCHMARK(BuildAndClear)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
