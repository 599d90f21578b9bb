/*
 * Exercises the requirement registry through real containers: logic nodes, short-circuiting,
 * failure logging, typed evaluation, replacement of checkers and their removal with a scene. The
 * fixture installs a private catalog into a project container, and the tests then steer the one
 * TestIntChecker through its public fields while calling the registry. A table of named cases
 * covers the logic nodes. The last test builds its own containers, since it needs a different
 * catalog and scenes that come and go.
 */
#include "Core/Requirements/RequirementChecker.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Requirements/LogicChecker.h"
#include "Core/Requirements/RequirementProjectInstaller.h"
#include "Core/Requirements/RequirementSceneInstaller.h"
#include "Core/Requirements/Tests/TestKinds.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"

namespace Core::Requirements {
namespace {

using Core::Interface::Requirements::IRequirement;
using Core::Interface::Requirements::Operator;
using Core::Interface::Requirements::RequirementList;
using namespace Testing;

// A project container made by the installer from a catalog of the tests' own.
class RequirementCheckerFixture : public ::testing::Test {
protected:
    // The order matters: the installer reads the catalog, so the checkers are added first, and
    // ResolveRoots makes the eager instances, whose injection puts them in the registry.
    void SetUp() override {
        RegisterTestKinds();
        _catalog.Add<LogicChecker>();
        _catalog.Add<TestIntChecker>();
        _root = Engine::Container::Container::CreateRoot();
        _project = _root->CreateChild("Project");
        RequirementProjectInstaller installer(_catalog);
        _project->Install(installer);
        _project->ResolveRoots();
        _checker = _project->Resolve<RequirementChecker>();
        // The catalog binds the concrete class and the interface to one single instance, so this
        // is the very object the registry calls.
        _int = _project->Resolve<TestIntChecker>();
    }
    // The fixture lets go of its own references first; Teardown then disposes the checkers, which
    // uninstall themselves.
    void TearDown() override {
        _int.reset();
        _checker.reset();
        _project->Teardown();
    }

    // Private to each test, so checkers declared here do not reach the shared catalog.
    RequirementCheckerCatalog _catalog;
    std::shared_ptr<Engine::Container::Container> _root;
    std::shared_ptr<Engine::Container::Container> _project;
    std::shared_ptr<RequirementChecker> _checker;
    // Set Current or Throw to steer the checks, and read Checks to count them.
    std::shared_ptr<TestIntChecker> _int;
};

struct LogicCase {
    // Becomes the test's name suffix, so it must be unique in the table and made of characters
    // GoogleTest accepts in a name.
    const char* name;
    std::function<bool(RequirementChecker&)> check;
    bool expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const LogicCase& value, std::ostream* out) {
    *out << value.name;
}

// Taking a RequirementList lets callers write braces, which make_shared could not deduce a type
// from.
std::shared_ptr<IRequirement> And(RequirementList children) {
    return std::make_shared<RequirementAND>(children);
}
std::shared_ptr<IRequirement> Or(RequirementList children) {
    return std::make_shared<RequirementOR>(children);
}
std::shared_ptr<IRequirement> Not(std::shared_ptr<IRequirement> child) {
    return std::make_shared<RequirementNOT>(std::move(child));
}
std::shared_ptr<IRequirement> Disabled() {
    return std::make_shared<RequirementDISABLED>();
}
// Holds while TestIntChecker's Current is 0; a test that changes Current changes the meaning of
// this node.
std::shared_ptr<IRequirement> PassNode() {
    return Node<RequirementTestInt>(Operator::EQ, 0);
}
// Fails while Current is 0 and would hold at 1.
std::shared_ptr<IRequirement> FailNode() {
    return Node<RequirementTestInt>(Operator::EQ, 1);
}

// Combines the fixture with the parameter, so each case runs against a fresh container and
// registry.
class LogicTable : public RequirementCheckerFixture, public ::testing::WithParamInterface<LogicCase> {};

TEST_P(LogicTable, Checks) {
    EXPECT_EQ(GetParam().check(*_checker), GetParam().expected);
}

bool CheckNode(RequirementChecker& checker, std::shared_ptr<IRequirement> node) {
    return checker.Check(node);
}
// Gives a braced list its type; an empty pair of braces passed straight to Check would fit several
// overloads.
bool CheckList(RequirementChecker& checker, RequirementList list) {
    return checker.Check(list);
}

// The null cases cast nullptr because a bare one would not tell the node and list overloads apart.
INSTANTIATE_TEST_SUITE_P(
    Requirements, LogicTable,
    ::testing::Values(
        LogicCase{"AbsentNodePasses",
                  [](auto& c) { return c.Check(static_cast<const IRequirement*>(nullptr)); }, true},
        LogicCase{"AbsentListPasses",
                  [](auto& c) { return c.Check(static_cast<const RequirementList*>(nullptr)); }, true},
        LogicCase{"EmptyListPasses", [](auto& c) { return CheckList(c, {}); }, true},
        LogicCase{"ListOfPassingAndFailing",
                  [](auto& c) {
                      // Every node must hold, so the second one alone fails the list.
                      return CheckList(c, {PassNode(), FailNode()});
                  },
                  false},
        LogicCase{"EmptyAndPasses", [](auto& c) { return CheckNode(c, And({})); }, true},
        LogicCase{"AndOfPassing",
                  [](auto& c) {
                      return CheckNode(c, And({PassNode(), PassNode()}));
                  },
                  true},
        LogicCase{"AndWithFailing",
                  [](auto& c) {
                      return CheckNode(c, And({PassNode(), FailNode()}));
                  },
                  false},
        LogicCase{"EmptyOrFails", [](auto& c) { return CheckNode(c, Or({})); }, false},
        LogicCase{"OrWithPassing",
                  [](auto& c) {
                      // The failing child comes first, which shows that OR goes on to the next
                      // one.
                      return CheckNode(c, Or({FailNode(), PassNode()}));
                  },
                  true},
        LogicCase{"NotOfAbsentFails", [](auto& c) { return CheckNode(c, Not(nullptr)); }, false},
        LogicCase{"NotOfFailingPasses", [](auto& c) { return CheckNode(c, Not(FailNode())); }, true},
        LogicCase{"DisabledFails", [](auto& c) { return CheckNode(c, Disabled()); }, false},
        LogicCase{"NotOfDisabledPasses", [](auto& c) { return CheckNode(c, Not(Disabled())); }, true},
        LogicCase{"OrOfDisabledAndPassing",
                  [](auto& c) {
                      return CheckNode(c, Or({Disabled(), PassNode()}));
                  },
                  true},
        LogicCase{"OrOfDisabledAlone", [](auto& c) { return CheckNode(c, Or({Disabled()})); }, false},
        LogicCase{"AndWithoutListFails",
                  [](auto& c) { return CheckNode(c, std::make_shared<RequirementAND>()); }, false},
        LogicCase{"OrWithoutListFails",
                  [](auto& c) { return CheckNode(c, std::make_shared<RequirementOR>()); }, false},
        LogicCase{"NestedFourDeep",
                  [](auto& c) {
                      // From the inside out: EQ 1 fails at current 0, so the inner AND fails, NOT
                      // turns that into a pass, OR holds through its first child, and the outer
                      // AND holds with PassNode.
                      return CheckNode(c, And({Or({Not(And({FailNode()})), FailNode()}), PassNode()}));
                  },
                  true}),
    [](const ::testing::TestParamInfo<LogicCase>& info) { return std::string(info.param.name); });

// A default-constructed AND has no list at all and fails, unlike And({}), whose list is present
// but empty and passes.
TEST_F(RequirementCheckerFixture, AndOrWithoutListFailThroughTheLoggedException) {
    // The capture has to exist before the check, or the error line would be missed.
    Engine::Log::LogCapture log;
    EXPECT_FALSE(_checker->Check(std::make_shared<RequirementAND>()));
    EXPECT_TRUE(
        log.Contains("[RequirementChecker] (RequirementAND) / RequirementAND check failed: "
                     "The AND list is absent"));
}

TEST_F(RequirementCheckerFixture, ListStopsAtItsFirstFailingNode) {
    const auto failing = FailNode();
    const RequirementList list{PassNode(), failing, PassNode()};
    // Compares pointers: Test returns the failing node itself, not a copy.
    EXPECT_EQ(_checker->Test(&list), failing);
    // The passing and the failing node were checked; the third was not reached.
    EXPECT_EQ(_int->Checks, 2);
    // OR stops at its first passing child.
    _int->Checks = 0;
    EXPECT_TRUE(_checker->Check(Or({PassNode(), FailNode()})));
    EXPECT_EQ(_int->Checks, 1);
}

TEST_F(RequirementCheckerFixture, NodeWithoutCheckerFailsWithTheErrorLine) {
    Engine::Log::LogCapture log;
    // The catalog has no checker for this class, so the lookup finds nothing.
    const auto stranger = Node<RequirementTestBool>(Operator::EQ, true);
    EXPECT_FALSE(_checker->Check(stranger));
    // Compares the whole list of error texts, so an additional error line would fail the test as
    // well.
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error),
              std::vector<std::string>{"[RequirementChecker] (RequirementTestBool) / TestBool check failed: "
                                       "Checker not found!"});
    EXPECT_FALSE(_checker->Check(And({stranger})));
    // A missing checker is an ordinary false to the parent node, so NOT turns it into a pass.
    EXPECT_TRUE(_checker->Check(Not(stranger)));
    // A subclass of a registered class has no checker of its own.
    EXPECT_FALSE(_checker->Check(Node<RequirementTestIntSub>(Operator::EQ, 0)));
    EXPECT_TRUE(log.Contains("(RequirementTestIntSub) / TestIntSub check failed: Checker not found!"));

    // The exact comparison below must see only the two evaluation lines.
    log.Clear();
    EXPECT_FALSE(_checker->EvalCurrent(stranger.get()).has_value());
    EXPECT_FALSE(_checker->EvalTarget(stranger.get()).has_value());
    EXPECT_EQ(
        log.Texts(Engine::Log::Level::Error),
        (std::vector<std::string>{"[RequirementChecker] TestBool eval current failed: Checker not found!",
                                  "[RequirementChecker] TestBool eval target failed: Checker not found!"}));
}

TEST_F(RequirementCheckerFixture, ThrowingCheckerFailsAndNothingLeaves) {
    Engine::Log::LogCapture log;
    _int->Throw = true;
    const auto node = PassNode();
    EXPECT_FALSE(_checker->Check(node));
    EXPECT_TRUE(log.Contains("[RequirementChecker] (RequirementTestInt) / TestInt check failed: boom"));
    // The empty result becomes the default of the type, 0. The log line checked next tells this
    // apart from a real 0.
    EXPECT_EQ(_checker->EvalCurrent<std::int32_t>(node.get()), 0);
    EXPECT_TRUE(log.Contains("[RequirementChecker] TestInt eval current failed: boom"));
    // A null node counts as a failure when evaluated, although Check passes it; its text in the
    // log is "null".
    EXPECT_FALSE(_checker->EvalTarget(nullptr).has_value());
    EXPECT_TRUE(log.Contains("[RequirementChecker] null eval target failed: "));
}

TEST_F(RequirementCheckerFixture, EvaluatesValuesTyped) {
    _int->Current = 4;
    // Evaluation returns the two values without applying the operator, so 4 and 9 come back
    // although 4 GE 9 does not hold.
    const auto node = Node<RequirementTestInt>(Operator::GE, 9);
    EXPECT_EQ(_checker->EvalCurrent<std::int32_t>(node.get()), 4);
    EXPECT_EQ(_checker->EvalTarget<std::int32_t>(node.get()), 9);
    EXPECT_EQ(_checker->EvalCurrent<std::string>(node.get()), "");  // not a string: the default
    const auto all = And({PassNode(), FailNode(), PassNode()});
    EXPECT_EQ(_checker->EvalCurrent<std::int32_t>(all.get()), 0);  // current 4: none of EQ 0 / EQ 1
    _int->Current = 0;
    // At current 0 both EQ 0 children hold and EQ 1 does not, so AND's current is 2; its target is
    // 3, the number of children.
    EXPECT_EQ(_checker->EvalCurrent<std::int32_t>(all.get()), 2);
    EXPECT_EQ(_checker->EvalTarget<std::int32_t>(all.get()), 3);
    // An any holding false and an empty one both read as false here, because Typed falls back to
    // the default of bool.
    EXPECT_FALSE(_checker->EvalCurrent<bool>(Disabled().get()));
}

TEST_F(RequirementCheckerFixture, LaterInstallReplacesAndUninstallRemoves) {
    // Made outside the container, so nothing injects it and the test installs it by hand. This
    // variable also keeps it alive, as the registry holds only a weak pointer.
    auto other = std::make_shared<TestIntChecker>();
    other->Current = 1;
    _checker->Install<RequirementTestInt>(other);
    EXPECT_TRUE(_checker->Check(FailNode()));  // EQ 1 holds for the new checker's current
    // Removes the class's entry rather than bringing back the fixture's checker, so the next check
    // finds none.
    _checker->Uninstall(other.get());
    Engine::Log::LogCapture log;
    EXPECT_FALSE(_checker->Check(PassNode()));
    EXPECT_TRUE(log.Contains("Checker not found!"));
}

// The scene installer's checker leaves the registry with its scene container, and the
// registry does not keep a checker alive after its container is gone.
class SceneState {};
// An empty class used only for its type: the scene installer compares type_info objects.
class OtherState {};

class FixedStateHolder final : public Core::Interface::GameState::IGameStateHolder {
public:
    // The state is fixed at construction; the scene installer asks only for CurrState.
    explicit FixedStateHolder(Core::Interface::GameState::StateType state) : _state(state) {}
    std::shared_ptr<Core::Interface::GameState::IGameStateParams> Params() const override { return nullptr; }
    Core::Interface::GameState::StateType PrevState() const override { return {}; }
    Core::Interface::GameState::StateType CurrState() const override { return _state; }

private:
    Core::Interface::GameState::StateType _state;
};

// Passes whatever node it gets, so a check's result shows only whether this checker is registered.
class ScopedIntChecker final : public RequirementCheckerBase<RequirementTestInt> {
public:
    std::any EvalCurrent(const IRequirement&) override { return std::int32_t{0}; }
    std::any EvalTarget(const IRequirement&) override { return std::int32_t{0}; }
    bool Check(const IRequirement&) override { return true; }
};

TEST(RequirementSceneInstallerTest, ScopedCheckerLeavesWithItsSceneContainer) {
    RegisterTestKinds();
    RequirementCheckerCatalog catalog;
    // Auto-installed with a scope: left out by the project installer and bound only in a scene
    // whose state is SceneState.
    catalog.Add<ScopedIntChecker>(RequirementCheckerAttribute(true, {&typeid(SceneState)}));
    catalog.Add<TestIntChecker>(RequirementCheckerAttribute(false));  // made by no installer
    auto root = Engine::Container::Container::CreateRoot();
    auto project = root->CreateChild("Project");
    RequirementProjectInstaller projectInstaller(catalog);
    project->Install(projectInstaller);
    project->ResolveRoots();
    auto checker = project->Resolve<RequirementChecker>();
    const auto node = Node<RequirementTestInt>(Operator::EQ, 5);
    // Neither entry qualifies for the project container: one has a scope, the other is not
    // auto-installed.
    EXPECT_EQ(checker->Find(typeid(RequirementTestInt)), nullptr);

    // The mismatching scene runs first, then the matching one, both against the same project
    // registry.
    for (const bool matching : {false, true}) {
        auto scene = project->CreateChild("Scene");
        // Bound before the installer runs, because InstallBindings resolves the holder at once and
        // binds nothing without it.
        scene->Bind<Core::Interface::GameState::IGameStateHolder>().FromInstance(
            std::make_shared<FixedStateHolder>(
                matching ? Core::Interface::GameState::StateType::Of<SceneState>()
                         : Core::Interface::GameState::StateType::Of<OtherState>()));
        RequirementSceneInstaller sceneInstaller(catalog);
        scene->Install(sceneInstaller);
        scene->ResolveRoots();
        Engine::Log::LogCapture log;
        EXPECT_EQ(checker->Check(node), matching);
        // Weak, so that the test itself does not keep the checker alive past its container.
        std::weak_ptr<Core::Interface::Requirements::IRequirementChecker> made =
            checker->Find(typeid(RequirementTestInt));
        EXPECT_EQ(made.expired(), !matching);
        // Teardown disposes the checker, which takes itself out of the registry; the reset then
        // drops the test's reference to the container.
        scene->Teardown();
        scene.reset();
        // Carries weight in the matching round, where a live checker has to be gone; in the other
        // round the pointer was empty from the start.
        EXPECT_TRUE(made.expired());
        // The registry outlives the scene and is back to having no checker for the class.
        EXPECT_FALSE(checker->Check(node));
    }
    project->Teardown();
}

}  // namespace
}  // namespace Core::Requirements
