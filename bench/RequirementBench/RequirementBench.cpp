/*
 * Times how fast a RequirementChecker gets through a nested requirement list. The benchmark builds
 * a root container with a project child, binds a progression stub and installs the requirement
 * services there, then resolves the checker from that child. The list is built once before the
 * timed loop, so the loop measures checking alone and not the building of nodes. Teardown runs by
 * hand once the timing is over.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "Core/Requirements/RequirementAND.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Requirements/RequirementOR.h"
#include "Core/Requirements/RequirementProjectInstaller.h"
#include "Engine/Container/Container.h"
#include "Game/Interface/Progression/Testing/ProgressionStub.h"
#include "Game/Progression/ProgressionRequirementTypes.h"
#include "Game/Progression/RequirementCoreLevel.h"

using Core::Interface::Requirements::IRequirement;
using Core::Interface::Requirements::Operator;
using Core::Interface::Requirements::RequirementList;

namespace {

using Game::Interface::Progression::Testing::ProgressionStub;

std::shared_ptr<IRequirement> Level(int value) {
    auto node = std::make_shared<Game::Progression::RequirementCoreLevel>();
    node->SetOperator(Operator::GE);
    node->SetValue(value);
    return node;
}

// 20 nodes that pass, with AND and OR nested four deep.
RequirementList TwentyNodes() {
    using Core::Requirements::RequirementAND;
    using Core::Requirements::RequirementOR;
    // 50 is the one value above the 40 handed to the stub; the other levels run from 3 to 18.
    auto depth4 = std::make_shared<RequirementOR>(RequirementList{Level(50), Level(9)});
    auto depth3 = std::make_shared<RequirementAND>(RequirementList{depth4, Level(3), Level(4)});
    auto depth2 = std::make_shared<RequirementOR>(RequirementList{depth3, Level(5)});
    auto depth1 = std::make_shared<RequirementAND>(RequirementList{depth2, Level(6), Level(7)});
    // depth1 brings 11 nodes (four AND/OR nodes and seven levels), and the nine levels 10 to 18
    // make up the 20.
    RequirementList list{depth1};
    for (int i = 0; i < 9; ++i) list.push_back(Level(10 + i));
    return list;
}

void BM_CheckTwentyNodesNestedFourDeep(benchmark::State& state) {
    Game::Progression::ProgressionRequirementTypes::Register();
    auto root = Engine::Container::Container::CreateRoot();
    auto project = root->CreateChild("Project");
    project->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(
        std::make_shared<ProgressionStub>(40));
    project->Install<Core::Requirements::RequirementProjectInstaller>();
    project->ResolveRoots();
    auto checker = project->Resolve<Core::Requirements::RequirementChecker>();
    const RequirementList list = TwentyNodes();
    // A skipped state runs no iterations, so a list that fails gives an error instead of a
    // misleading time. The cleanup below still runs.
    if (!checker->Check(list)) state.SkipWithError("the list does not pass");
    for (auto _ : state) benchmark::DoNotOptimize(checker->Check(list));
    // Give up the local reference first, so it does not hold the checker beyond the teardown of
    // its container.
    checker.reset();
    project->Teardown();
}
BENCHMARK(BM_CheckTwentyNodesNestedFourDeep);

}  // namespace

BENCHMARK_MAIN();
