/*
 * Checks when a display trigger makes an offer's controller show it, and that the trigger's
 * binding doesn't keep an offer alive. The fixture gives the manager a trigger fired by hand and a
 * checker for open or shut gates, and replaces the controller type with one that records its
 * displays. Each test registers offers, fires the trigger and reads those records.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Requirements/IRequirement.h"
#include "Core/Interface/Requirements/IRequirementChecker.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/Triggers/Trigger.h"
#include "Core/Triggers/TriggerManager.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferParams.h"
#include "Game/Offers/OffersInstaller.h"
#include "Game/Offers/TriggerOfferController.h"

namespace {

using namespace Game::Offers;
using Core::Interface::Triggers::TriggerData;

class FocusTrigger final : public Core::Triggers::Trigger {
public:
    // The same string is the key in the trigger manager, the name in TriggerData and the source
    // that reaches ExecuteDisplay.
    std::string ID() const override { return "FocusTrigger"; }
    void FireNow() { Fire(); }
};

// A requirement that passes while its gate is open.
class Gate final : public Core::Interface::Requirements::IRequirement {
public:
    explicit Gate(bool open) : open(open) {}
    bool open;
};
class GateChecker final : public Core::Interface::Requirements::IRequirementChecker {
public:
    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement&) override { return {}; }
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement&) override { return {}; }
    // The cast is unchecked and relies on this checker being installed for Gate alone.
    bool Check(const Core::Interface::Requirements::IRequirement& requirement) override {
        return static_cast<const Gate&>(requirement).open;
    }
};

// Records each display it is asked for.
class RecordingController : public TriggerOfferController {
public:
    using TriggerOfferController::TriggerOfferController;
    // The source is recorded before the hook runs, so the display counts even if the hook
    // unregisters offers.
    void ExecuteDisplay(const std::string& source) override {
        displays.push_back(source);
        if (onDisplay) onDisplay();
    }
    std::vector<std::string> displays;
    std::function<void()> onDisplay;
};

class OfferTriggerTest : public ::testing::Test {
protected:
    OfferTriggerTest() {
        OffersInstaller::RegisterTypes();
        // The trigger is registered before any offer, so it is there when an offer's display
        // triggers are bound.
        triggers->Register("FocusTrigger", focus);
        checker->Install<Gate>(gates);
        OfferModel::Services services;
        services.Triggers = triggers;
        services.Checker = checker;
        manager->Set(std::make_shared<Core::Testing::MemoryProfile>(), nullptr, services);
        manager->RegisterControllerType(
            TriggerOfferSettings::Controller,
            [](std::shared_ptr<OfferModel> model, std::shared_ptr<OfferParams> params) {
                return std::make_shared<RecordingController>(std::move(model), std::move(params));
            });
        auto setup = manager->Setup();
        EXPECT_TRUE(setup.IsCompleted());
    }

    // Places one gate on the trigger entry and one on the offer's own list, so a test can shut
    // either alone. Returns the controller whose config carries the id, or null if there is none.
    std::shared_ptr<RecordingController> Register(const std::string& id, bool entryOpen, bool listOpen) {
        auto config = std::make_shared<OfferConfig>();
        auto settings = std::make_shared<TriggerOfferSettings>();
        // The second entry names a trigger nobody registered; the offer must still register and
        // bind to the first.
        settings->DisplayTriggers = {TriggerData("FocusTrigger", {std::make_shared<Gate>(entryOpen)}),
                                     TriggerData("UnregisteredTrigger")};
        settings->DisplayRequirements = {std::make_shared<Gate>(listOpen)};
        config->Settings = settings;
        auto task = manager->Register(id, config, nullptr);
        EXPECT_TRUE(task.IsCompleted() && task.Result());
        for (const auto& controller : manager->Controllers())
            if (controller->Model()->Config()->Id == id)
                return std::dynamic_pointer_cast<RecordingController>(controller);
        return nullptr;
    }

    std::shared_ptr<Core::Triggers::TriggerManager> triggers =
        std::make_shared<Core::Triggers::TriggerManager>();
    std::shared_ptr<FocusTrigger> focus = std::make_shared<FocusTrigger>();
    std::shared_ptr<GateChecker> gates = std::make_shared<GateChecker>();
    std::shared_ptr<Core::Requirements::RequirementChecker> checker =
        std::make_shared<Core::Requirements::RequirementChecker>();
    std::shared_ptr<OfferManager> manager = std::make_shared<OfferManager>();
};

TEST_F(OfferTriggerTest, ADisplayTriggerShowsTheOfferOncePerFiringWhenBothRequirementsPass) {
    auto open = Register("open", true, true);
    auto entryShut = Register("entry_shut", false, true);
    auto listShut = Register("list_shut", true, false);
    focus->FireNow();
    // A second firing shows the offer again, so a binding isn't used up by its first display.
    focus->FireNow();
    EXPECT_EQ(open->displays, (std::vector<std::string>{"FocusTrigger", "FocusTrigger"}));
    EXPECT_TRUE(entryShut->displays.empty());
    EXPECT_TRUE(listShut->displays.empty());
}

TEST_F(OfferTriggerTest, AFulfilledOrDisposedOfferIsNotShownAndTheTriggerKeepsNoOfferAlive) {
    auto fulfilled = Register("fulfilled", true, true);
    fulfilled->Model()->Fulfill(OfferStatus::Success, "test");
    auto disposed = Register("disposed", true, true);
    // Unregister drops the manager's hold and reset drops the local one, so the pointer expires
    // only if the binding holds no strong reference.
    std::weak_ptr<RecordingController> watch = disposed;
    // The first display unregisters its neighbour, whose binding was in the same firing.
    auto first = Register("first", true, true);
    first->onDisplay = [this] { manager->Unregister("second"); };
    // Registered after first, so its turn comes once first's hook has already unregistered it. The
    // local pointer keeps the object alive, so the empty list shows that disposal stopped the
    // display, not destruction.
    auto second = Register("second", true, true);
    manager->Unregister("disposed");
    disposed.reset();
    EXPECT_TRUE(watch.expired()) << "the binding keeps no offer alive";
    focus->FireNow();
    EXPECT_TRUE(fulfilled->displays.empty());
    EXPECT_EQ(first->displays.size(), 1u);
    EXPECT_TRUE(second->displays.empty()) << "disposed during the firing";
    // Of the four offers registered, disposed and second were unregistered, which leaves two
    // targets. A fulfilled offer keeps its binding and just doesn't display.
    EXPECT_EQ(focus->TargetCount(), 2u) << "fulfilled and first stay bound";
}

}  // namespace
