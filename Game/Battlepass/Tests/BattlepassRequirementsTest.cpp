/*
 * Evaluates the battlepass requirements as a config would use them: parsed from JSON and judged by
 * the RequirementChecker that the container builds. The fixture binds its own source of running
 * timers and a manual clock. Run() puts a pass into that source, and each Check() reads one
 * requirement and evaluates it against whatever is running at that moment.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Json/Json.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Requirements/RequirementProjectInstaller.h"
#include "Engine/Container/Container.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassRequirements.h"
#include "Game/Battlepass/BattlepassTimer.h"

using namespace Game::Battlepass;
using Core::Common::TimeMachine;
using Core::Interface::Requirements::RequirementList;

namespace {

// The display timeout check repeats this number inside its JSON text, so both must change
// together.
constexpr std::int64_t T = 1'700'000'000;
const BattlepassReference A("a0000000000000000000000000000001", "Season");

// Answers only for pass A, and with null until a test sets the timer, which is how the checker
// sees that no pass is running.
class Runs final : public IBattlepassRuns {
public:
    std::shared_ptr<BattlepassTimer> RunningTimer(const BattlepassReference& reference) const override {
        return timer && reference == A ? timer : nullptr;
    }
    std::shared_ptr<BattlepassTimer> timer;
};

// A holder for the list, since the requirements are read as a described field with their own
// converter.
class Gate {
public:
    template <class V>
    void Describe(V& v) {
        v("Requirements", Requirements, Core::Interface::Requirements::JsonConverterRequirementList());
    }
    RequirementList Requirements;
};

struct Fixture {
    Fixture() {
        // Must come before the first Check, whose JSON names these requirement types.
        BattlepassRequirementChecker::Register();
        TimeMachine::SetClockSource(clock);
        clock->SetNow(TimeMachine::SecondsToDateTime(T));
        // The runs are bound before the roots are resolved, so they are there when the checker is
        // built.
        project->Bind<IBattlepassRuns>().FromInstance(runs);
        project->Install<Core::Requirements::RequirementProjectInstaller>();
        project->ResolveRoots();
        checker = project->Resolve<Core::Requirements::RequirementChecker>();
    }
    ~Fixture() {
        // The container goes first, while the clock it worked with is still in place; then the
        // global clock is released for later tests.
        project->Teardown();
        TimeMachine::SetClockSource(nullptr);
    }
    // A run of A with the timing, activated at `activate`.
    std::shared_ptr<BattlepassRecord> Run(std::shared_ptr<BattlepassTiming> timing, std::int64_t activate) {
        auto config = std::make_shared<BattlepassConfig>();
        config->SetReference(A);
        config->SetTiming(std::move(timing));
        auto record = std::make_shared<BattlepassRecord>(A, 1, BattlepassRetention::KeepD30);
        record->SetActivateTimestamp(activate);
        // Replaces the previous run. The timer shares the returned record, so timestamps a test
        // sets on it show in the next Check.
        runs->timer = BattlepassTimers::Make(config, record, BattlepassParams::DEFAULT());
        return record;
    }
    bool Check(const char* type, const char* rest) {
        const auto gate = Core::Json::Json::Deserialize<Gate>(
            std::string(R"({"Requirements":[{"__type":")") + type +
            R"(","Reference":"a0000000000000000000000000000001",)" + rest + "}]}");
        // Guards the result: a requirement that failed to read could leave an empty list, and its
        // outcome would say nothing about this type.
        EXPECT_EQ(gate.Requirements.size(), 1u) << type;
        return checker->Check(gate.Requirements);
    }

    std::shared_ptr<Core::Common::ManualClockSource> clock =
        std::make_shared<Core::Common::ManualClockSource>();
    // Declared before project, whose initialiser creates a child from it.
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Engine::Container::Container> project = root->CreateChild("Project");
    std::shared_ptr<Runs> runs = std::make_shared<Runs>();
    std::shared_ptr<Core::Requirements::RequirementChecker> checker;
};

}  // namespace

TEST(BattlepassRequirementsTest, FactsComeFromTheRunningPassOnly) {
    Fixture f;
    // No run: not active, countdown 0, the display timeout is the whole clock.
    EXPECT_FALSE(f.Check("RequirementBattlepassActive", R"("Operator":"==","Value":true)"));
    EXPECT_TRUE(f.Check("RequirementBattlepassCountdown", R"("Operator":"==","Value":0)"));
    // With no run the last display counts as time 0, so the timeout equals the current time.
    EXPECT_TRUE(f.Check("RequirementBattlepassDisplayTimeout", R"("Operator":"==","Value":1700000000)"));

    // A null timing gives a run that never ends: active, with a countdown of -1.
    auto record = f.Run(nullptr, T - 100);
    EXPECT_TRUE(f.Check("RequirementBattlepassActive", R"("Operator":"==","Value":true)"));
    EXPECT_TRUE(f.Check("RequirementBattlepassCountdown", R"("Operator":"==","Value":-1)"))
        << "a dummy timer";
    for (auto period : {60, 86400, 2592000})
        EXPECT_FALSE(f.Check("RequirementBattlepassDisplayPeriod",
                             (R"("Operator":"==","Value":true,"Period":)" + std::to_string(period)).c_str()))
            << "never shown, period " << period;
    // Thirty seconds ago lies inside both the 60 and the 3600 second period.
    record->SetDisplayTimestamp(T - 30);
    EXPECT_TRUE(f.Check("RequirementBattlepassDisplayPeriod", R"("Operator":"==","Value":true,"Period":60)"));
    EXPECT_TRUE(
        f.Check("RequirementBattlepassDisplayPeriod", R"("Operator":"==","Value":true,"Period":3600)"));
    EXPECT_TRUE(f.Check("RequirementBattlepassDisplayTimeout", R"("Operator":"==","Value":30)"));
    // The activation time is still set; completion alone makes the pass inactive.
    record->SetCompleteTimestamp(T);
    EXPECT_FALSE(f.Check("RequirementBattlepassActive", R"("Operator":"==","Value":true)")) << "completed";

    // A fresh run takes the place of the completed one; 100 of its 1000 seconds are gone, so 900
    // remain.
    f.Run(std::make_shared<DurationBattlepassTiming>(1000), T - 100);
    EXPECT_TRUE(f.Check("RequirementBattlepassCountdown", R"("Operator":"==","Value":900)"));
}
