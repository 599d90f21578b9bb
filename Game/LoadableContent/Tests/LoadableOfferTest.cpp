/*
 * Checks offers that run inside a loadable campaign, and the daily timer on its own, under a clock
 * that moves only when a test sets it. Campaign registers an offer through its model and steps the
 * loop until it is initialised; after that the tests compare the countdown, mutex and status of
 * the two sides. An offer's fulfilment reaches the campaign some frames later, while the
 * campaign's end reaches the offer at once. The clock source is process-wide state, so TearDown
 * gives it back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Interface/Content/ContentMutex.h"
#include "Core/Quorrel/Campaign.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/LoadableContent/LCInstaller.h"
#include "Game/LoadableContent/LoadableOffer.h"
#include "Game/LoadableContent/LoadableOfferModel.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferModel.h"
#include "Game/Offers/OfferProfile.h"
#include "Game/Offers/OffersInstaller.h"

namespace Game::LoadableContent {
namespace {

using Core::Common::TimeMachine;
using Core::Interface::Content::ContentMutex;
using Core::Interface::Content::ContentStatus;
using Game::Offers::OfferStatus;

// Three hours east of UTC: local midnights fall at 21:00 UTC.
constexpr std::int64_t Offset = 3 * 3600;
// A local midnight, as unix seconds.
constexpr std::int64_t Midnight = 1'798'405'200;

class LoadableOfferTest : public ::testing::Test {
protected:
    void SetUp() override {
        LCInstaller::RegisterTypes();
        Game::Offers::OffersInstaller::RegisterTypes();
        TimeMachine::SetTimelapse(0);
        // Installed before At and before anything reads the time, so that timestamps come from the
        // manual clock.
        TimeMachine::SetClockSource(clock);
        // Tests start at 23:00 local time.
        At(Midnight - 3600);
        Game::Offers::OfferModel::Services services;
        services.Dispatcher = dispatcher;
        offers->Set(profile, nullptr, services);
        // Makes the campaign timers known to the manager before a test registers an offer that
        // needs one.
        LoadableOfferTimers::Register(*offers);
        offers->Setup().Forget();
    }
    void TearDown() override {
        // Models go first, while the manager they unregister from is still there, and the frames
        // then let the forgotten tasks end before the models are released.
        for (auto& model : contents) model->Dispose().Forget();
        offers->Dispose();
        loop.StepFrames(3);
        contents.clear();
        for (const auto& handler : handlers) dispatcher->RemoveListener(handler);
        TimeMachine::SetClockSource(nullptr);
    }
    // Sets the clock in UTC; the three-hour offset belongs to the clock source, so local time
    // follows by itself.
    void At(std::int64_t unix) { clock->SetNow(Core::Common::UtcDateTime(std::chrono::seconds(unix))); }
    template <class T>
    void Listen(const std::shared_ptr<T>& owner) {
        std::shared_ptr<Core::Events::IEventHandlerOwner> handlerOwner = owner;
        handlerOwner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            handlers.emplace_back(handlerOwner, "Project", method);
            dispatcher->AddListener(handlers.back());
        });
    }
    // A campaign running the offer on that timing, its main phase around now, initialised.
    std::shared_ptr<LoadableOfferModel> Campaign(const std::string& id, const std::string& guid,
                                                 std::shared_ptr<Game::Offers::OfferTiming> timing) {
        auto offer = std::make_shared<Game::Offers::OfferConfig>();
        offer->SetReference(Game::Offers::OfferReference(guid));
        offer->Timing = std::move(timing);
        auto config = std::make_shared<LoadableOfferConfig>();
        config->SetOfferConfig(offer);
        const auto now = TimeMachine::NowUnixSeconds(true);
        // The main phase ends 600 seconds ahead and the campaign 1200 seconds ahead, so a
        // countdown shows which of the two ends it follows.
        auto campaign = std::make_shared<Core::Quorrel::Campaign>(
            id, "Offer", "offer", 1, 1, std::nullopt, Core::Quorrel::QuorrelStatus::ACTIVE,
            Core::Quorrel::Distribution("dated", now - 60, now - 60, now + 600, now + 1200));
        auto model =
            std::make_shared<LoadableOfferModel>(campaign, config, std::make_shared<LoadableOfferRecord>(id));
        // Has to be set before Initialize, which registers the offer with this manager.
        model->SetManager(offers);
        Listen(model);
        contents.push_back(model);
        auto initialized = model->Initialize();
        loop.StepFrames(2);
        EXPECT_TRUE(initialized.IsCompleted() && initialized.Result()) << id;
        return model;
    }

    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    // The empty start time is a placeholder that SetUp replaces through At.
    std::shared_ptr<Core::Common::ManualClockSource> clock =
        std::make_shared<Core::Common::ManualClockSource>(Core::Common::UtcDateTime{},
                                                          std::chrono::seconds(Offset));
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Game::Offers::OfferManager> offers = std::make_shared<Game::Offers::OfferManager>();
    std::vector<std::shared_ptr<LoadableOfferModel>> contents;
    std::vector<Core::Events::EventHandler> handlers;
};

TEST_F(LoadableOfferTest, TheDailyTimerCountsToLocalMidnightAndExpiresOnTheNextDay) {
    auto record = std::make_shared<Game::Offers::OfferRecord>();
    // The timer is built without parameters, so this test needs no campaign.
    DailyOfferTimer timer(std::make_shared<Game::Offers::OfferConfig>(), record, nullptr);
    At(Midnight - 30);
    EXPECT_EQ(timer.Countdown(), 30) << "23:59:30 local";
    // Produced at 22:00 local time, on the same local day as the clock's 23:59:30.
    record->SetProduceTimestamp(Midnight - 7200);
    EXPECT_FALSE(timer.IsExpired());
    // Little more than two hours after production, but on the next local day. In UTC the two
    // instants, 19:00 and 21:00:05, share a date, so a timer that compared UTC days would fail
    // here.
    At(Midnight + 5);
    EXPECT_TRUE(timer.IsExpired()) << "produced yesterday";

    At(Midnight + 3600);
    // At 01:00 local time a success yields the following midnight, 23 hours ahead; the timeout and
    // the failure below yield 0.
    EXPECT_EQ(timer.DoFulfill(OfferStatus::Success), Midnight + 86400) << "the next local midnight";
    EXPECT_EQ(timer.DoFulfill(OfferStatus::Timeout), 0);
    EXPECT_EQ(timer.DoFulfill(OfferStatus::Failure), 0);
    EXPECT_TRUE(log.Contains("DailyOfferTimer.DoFulfill: Success"));
}

TEST_F(LoadableOfferTest, ACalendarOfferFollowsItsCampaignAndCompletesItWithItsOwnStatus) {
    auto calendar =
        Campaign("sale_1", "0ff00000000000000000000000000001", std::make_shared<CalendarOfferTiming>());
    auto fixed = Campaign("plain_1", "0ff00000000000000000000000000002",
                          std::make_shared<Game::Offers::OfferTiming>());
    auto offer = offers->TryGet("sale_1");
    ASSERT_TRUE(offer);
    ASSERT_TRUE(offer->Timer());
    // About 600 and not 1200: the timer counts to the end of the main phase.
    EXPECT_NEAR(static_cast<double>(offer->Timer()->Countdown()), 600.0, 2.0);
    calendar->SetMutex(ContentMutex::Reward);
    // The timer's mutex stands for the Usage bit alone, so the campaign's Reward bit does not show
    // in it. Setting it adds Usage and leaves Reward in place.
    EXPECT_FALSE(offer->Timer()->Mutex());
    offer->Timer()->SetMutex(true);
    EXPECT_EQ(calendar->Mutex(), ContentMutex::Reward | ContentMutex::Usage);
    offer->Timer()->SetMutex(false);

    offer->Fulfill(OfferStatus::Applied, "test");
    // The status is passed on in a later frame, so the campaign is still open here.
    EXPECT_FALSE(calendar->IsCompleted());
    loop.StepFrames(2);
    EXPECT_EQ(calendar->Status(), ContentStatus::Applied) << "the offer's own status";
    EXPECT_FALSE(fixed->IsCompleted()) << "another offer's fulfilment";

    // The campaign's end fulfils its offer with the campaign's status.
    auto plain = offers->TryGet("plain_1");
    ASSERT_TRUE(plain);
    fixed->Complete(ContentStatus::Timeout);
    // Checked before a frame is stepped, because the campaign fulfils its offer within Complete.
    EXPECT_EQ(plain->Status(), OfferStatus::Timeout);
    loop.StepFrames(2);
    fixed->Dispose().Forget();
    // Dispose was started without being awaited, so the frames give it time to unregister the
    // offer.
    loop.StepFrames(2);
    EXPECT_FALSE(offers->TryGet("plain_1")) << "unregistered with its campaign";
}

}  // namespace
}  // namespace Game::LoadableContent
