/*
 * Checks when an offer's window appears and which model Display returns. The fixture registers two
 * offers: "sale", whose visual names the test window, and "bare", whose visual keeps its defaults.
 * The tests open the window through the offer or its trigger controller, and wait for the show and
 * hide completions before they go on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferWindowModel.h"
#include "Game/Offers/OffersInstaller.h"
#include "Game/Offers/TriggerOfferController.h"

namespace {

using namespace Game::Offers;

class SaleWindow : public Core::UI::Window<OfferWindowModel> {};

class OfferDisplayTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    // The order matters: the JSON classes and the window template come first, then the manager's
    // services, then its set-up. Registrations made before set-up would be queued, and the checks
    // below expect them to be complete at once.
    OfferDisplayTest() {
        OffersInstaller::RegisterTypes();
        WindowTesting::RegisterWindow<SaleWindow>("Offers/Sale", false);
        OfferModel::Services services;
        services.Dispatcher = dispatcher;
        services.Windows = windows;
        services.Queue = queue;
        manager->Set(std::make_shared<Core::Testing::MemoryProfile>(), nullptr, services);
        auto setup = manager->Setup();
        auto config = std::make_shared<OfferConfig>();
        config->Visual.Window = "Offers/Sale";
        auto registered = manager->Register("sale", config, nullptr);
        EXPECT_TRUE(registered.IsCompleted() && registered.Result());
        auto plain = std::make_shared<OfferConfig>();
        auto bare = manager->Register("bare", plain, nullptr);
        EXPECT_TRUE(bare.IsCompleted() && bare.Result());
    }

    // Gives null both for an unknown id and for a controller that is not a TriggerOfferController.
    std::shared_ptr<TriggerOfferController> Controller(const std::string& id) {
        for (auto& controller : manager->Controllers())
            if (controller->Model()->Config()->Id == id)
                return std::dynamic_pointer_cast<TriggerOfferController>(controller);
        return nullptr;
    }

    std::shared_ptr<OfferManager> manager = std::make_shared<OfferManager>();
};

TEST_F(OfferDisplayTest, DisplayReturnsTheOpenWindowAndNothingForAnOfferWithoutOne) {
    auto offer = manager->TryGet("sale");
    auto shown = offer->Display("home");
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(Finish(shown->ShowCompletion()));
    // Asking again while the window is open gives back the same model, even with another source,
    // and adds no second view.
    EXPECT_EQ(offer->Display("again"), shown);
    EXPECT_EQ(Views<SaleWindow>().size(), 1u);
    auto model = std::dynamic_pointer_cast<OfferWindowModel>(shown);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Offer(), offer);
    windows->Hide(model);
    ASSERT_TRUE(Finish(shown->HideCompletion()));
    EXPECT_NE(offer->Display("later"), shown) << "a closed window is not the open one";
    EXPECT_EQ(manager->TryGet("bare")->Display("home"), nullptr);
}

TEST_F(OfferDisplayTest, ADisplayAskedByTheStartOrAStateChangeWaitsForTheQueueOthersShowAtOnce) {
    auto controller = Controller("sale");
    ASSERT_NE(controller, nullptr);
    queue->Prepare();
    // The start trigger falls between Prepare and Execute: five frames pass without a view, and
    // one appears after Execute has run.
    controller->ExecuteDisplay(TriggerOfferController::ApplicationStartedTrigger);
    loop.StepFrames(5);
    EXPECT_TRUE(Views<SaleWindow>().empty()) << "queued until the queue runs";
    queue->Execute();
    loop.StepFrames(5);
    ASSERT_EQ(Views<SaleWindow>().size(), 1u);
    // The queue opened this window, so the test has no model of it yet; Display returns the open
    // one, as the test above shows.
    auto open = manager->TryGet("sale")->Display("home");
    ASSERT_TRUE(Finish(open->ShowCompletion()));
    windows->Hide(std::dynamic_pointer_cast<Core::UI::WindowModel>(open));
    // The hide has to finish first, or the next Display could still meet the old showing.
    ASSERT_TRUE(Finish(open->HideCompletion()));

    controller->ExecuteDisplay("home_button");
    auto now = manager->TryGet("sale")->Display("check");
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, open) << "a new showing, at once";
}

}  // namespace
