/*
 * Checks the controller's answers together with the order in which it asks its rules. The fixture
 * binds a board as the data context and creates the controller through the container; each Rule
 * writes its name to the shared journal when asked, so comparing the journal shows which rules
 * were reached and where the walk stopped. The `during` hook lets a rule act on the controller in
 * the middle of that walk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Container/Container.h"
#include "Game/CoreKernel/Restrictions/RestrictionsController.h"

namespace {

using namespace Game::CoreKernel::Restrictions;

struct Board final : IGraphDataContext {};
struct Cell final : IRestrictionModel {};

// A rule that answers `allows`, noting each question in the journal; `during` runs inside it.
class Rule final : public IRestriction {
public:
    Rule(std::string name, bool allows, std::vector<std::string>& journal)
        : name(std::move(name)), allows(allows), journal(journal) {}

    // The name and context are recorded before the hook runs, so they survive a hook that throws
    // or releases the controller.
    bool IsAvailable(const std::shared_ptr<IGraphDataContext>& context, const IRestrictionModel&) override {
        journal.push_back(name);
        seen = context;
        if (during) during();
        return allows;
    }

    std::string name;
    bool allows;
    // A reference to the fixture's journal, so that all rules of a test write to one list in the
    // order they are asked.
    std::vector<std::string>& journal;
    std::function<void()> during;
    std::shared_ptr<IGraphDataContext> seen;
};

struct RestrictionsTest : ::testing::Test {
    RestrictionsTest() {
        // Bound before the controller is instantiated, because Inject looks the context up once
        // and stores the result.
        root->Bind<IGraphDataContext>().FromInstance(board);
        controller = root->Instantiate<RestrictionsController>();
    }
    ~RestrictionsTest() override { root->Teardown(); }

    std::shared_ptr<Rule> Make(const char* name, bool allows) {
        return std::make_shared<Rule>(name, allows, journal);
    }

    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Board> board = std::make_shared<Board>();
    std::shared_ptr<RestrictionsController> controller;
    std::vector<std::string> journal;
    Cell cell;
};

TEST_F(RestrictionsTest, AnyAllowingRuleLetsTheModelBeUsed) {
    EXPECT_EQ(controller->DataContext(), board);
    EXPECT_TRUE(controller->IsAvailable(cell)) << "no rule allows everything";

    auto denies = Make("denies", false);
    auto allows = Make("allows", true);
    controller->SetRestrictions({denies, allows});
    EXPECT_TRUE(controller->IsAvailable(cell));
    EXPECT_EQ(journal, (std::vector<std::string>{"denies", "allows"}));
    EXPECT_EQ(denies->seen, board);

    journal.clear();
    // The list [denies, allows] shrinks to [denies]; the rule that was never set is skipped
    // without an error. One denying rule is left, so the answer is false, unlike the true of an
    // empty list.
    controller->RemoveRestrictions({allows, Make("never set", true)});
    EXPECT_FALSE(controller->IsAvailable(cell));
    EXPECT_EQ(journal, (std::vector<std::string>{"denies"}));

    // The first allowing rule ends the walk.
    journal.clear();
    controller->SetRestrictions({allows, Make("after", true)});
    EXPECT_TRUE(controller->IsAvailable(cell));
    EXPECT_EQ(journal, (std::vector<std::string>{"denies", "allows"}));
}

TEST_F(RestrictionsTest, ARuleSetTwiceMustBeRemovedTwice) {
    auto denies = Make("denies", false);
    controller->SetRestrictions({denies});
    controller->SetRestrictions({denies});
    // Takes one of the two copies, so the rule is still asked, once. After the second removal the
    // list is empty and the model is allowed again.
    controller->RemoveRestrictions({denies});
    EXPECT_FALSE(controller->IsAvailable(cell));
    EXPECT_EQ(journal, (std::vector<std::string>{"denies"}));
    controller->RemoveRestrictions({denies});
    EXPECT_TRUE(controller->IsAvailable(cell));
}

TEST_F(RestrictionsTest, ARuleCannotChangeTheListWhileItIsAsked) {
    auto changer = Make("changer", false);
    auto allows = Make("allows", true);
    controller->SetRestrictions({changer, allows});
    for (const bool set : {true, false}) {
        SCOPED_TRACE(set ? "set" : "remove");
        journal.clear();
        // The refusal is thrown inside the rule and travels out through IsAvailable to the test.
        changer->during = [&] {
            if (set)
                controller->SetRestrictions({Make("late", true)});
            else
                controller->RemoveRestrictions({allows});
        };
        EXPECT_THROW(controller->IsAvailable(cell), std::logic_error);
        // Left in place, the hook would make the next question throw as well.
        changer->during = nullptr;
        journal.clear();
        EXPECT_TRUE(controller->IsAvailable(cell));
        EXPECT_EQ(journal, (std::vector<std::string>{"changer", "allows"})) << "the list is unchanged";
    }
}

TEST_F(RestrictionsTest, ARuleMayDropTheControllersLastOwner) {
    auto dropper = Make("dropper", false);
    auto allows = Make("allows", true);
    controller->SetRestrictions({dropper, allows});
    // Drops the container's hold first, so that the fixture's pointer is the last owner when the
    // hook resets it.
    root->Teardown();
    std::weak_ptr<RestrictionsController> gone = controller;
    dropper->during = [&] { controller.reset(); };
    RestrictionsController* const asked = controller.get();  // no owner of its own
    // The walk goes on to "allows" after the reset because IsAvailable holds its own owner until
    // it returns; the controller is gone right after.
    EXPECT_TRUE(asked->IsAvailable(cell));
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(journal, (std::vector<std::string>{"dropper", "allows"}));
}

}  // namespace
