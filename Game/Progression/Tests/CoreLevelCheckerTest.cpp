/*
 * Checks the core level condition end to end: a requirement is parsed from JSON, a project
 * container supplies the checker, and a stub supplies the level. Both tests call Register, so
 * within one process registration has to bear being repeated.
 */
#include "Game/Progression/CoreLevelChecker.h"

#include <memory>

#include <gtest/gtest.h>

#include "Core/Json/Json.h"
#include "Core/Requirements/RequirementProjectInstaller.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Game/Interface/Progression/Testing/ProgressionStub.h"
#include "Game/Progression/ProgressionRequirementTypes.h"

namespace Game::Progression {
namespace {

using Core::Interface::Requirements::RequirementList;

using Game::Interface::Progression::Testing::ProgressionStub;

// Gives the requirement list a JSON object to sit in, since the converter is attached to a
// described member.
class Gate {
public:
    template <class V>
    void Describe(V& v) {
        v("Requirements", Requirements, Core::Interface::Requirements::JsonConverterRequirementList());
    }
    RequirementList Requirements;
};

TEST(CoreLevelCheckerTest, ComparesTheLevelNumberThePlayerSees) {
    ProgressionRequirementTypes::Register();
    auto progression = std::make_shared<ProgressionStub>();
    auto root = Engine::Container::Container::CreateRoot();
    auto project = root->CreateChild("Project");
    project->Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(progression);
    project->Install<Core::Requirements::RequirementProjectInstaller>();
    project->ResolveRoots();
    auto checker = project->Resolve<Core::Requirements::RequirementChecker>();

    // The short type name is enough here although the kind is registered under a longer, qualified
    // one. The list is held by value, so it outlives the temporary Gate.
    const RequirementList list =
        Core::Json::Json::Deserialize<Gate>(
            R"({"Requirements":[{"__type":"RequirementCoreLevel","Operator":">=","Value":9}]})")
            .Requirements;
    ASSERT_EQ(list.size(), 1u);
    // Index 7 is the eighth level, and 8 >= 9 fails; index 8 is the ninth, and 9 >= 9 holds.
    // Comparing the raw index would fail both times.
    progression->Level = 7;
    EXPECT_FALSE(checker->Check(list));
    EXPECT_EQ(checker->EvalCurrent<std::int32_t>(list[0].get()), 8);
    EXPECT_EQ(checker->EvalTarget<std::int32_t>(list[0].get()), 9);
    progression->Level = 8;
    EXPECT_TRUE(checker->Check(list));
    project->Teardown();
}

TEST(CoreLevelCheckerTest, WithoutProgressionChecksFailLogged) {
    ProgressionRequirementTypes::Register();
    auto root = Engine::Container::Container::CreateRoot();
    auto project = root->CreateChild("Project");
    project->Install<Core::Requirements::RequirementProjectInstaller>();
    project->ResolveRoots();
    auto checker = project->Resolve<Core::Requirements::RequirementChecker>();
    Engine::Log::LogCapture log;
    // With no progression bound the check answers false and logs the reason instead of throwing,
    // so a condition that can't be evaluated counts as not met.
    EXPECT_FALSE(checker->Check(std::make_shared<RequirementCoreLevel>()));
    EXPECT_TRUE(log.Contains(
        "[RequirementChecker] (RequirementCoreLevel) / CoreLevel check failed: No progression is bound"));
    project->Teardown();
}

}  // namespace
}  // namespace Game::Progression
