/*
 * Follows the restore flow from the player's request to its end, through the offer window, the
 * shop and the reward screen. The fixture collects the windows, notices and shops that the flow
 * opens, and the test acts as the player by completing their hide phases, which lets the waiting
 * flow go on. A failed payment leads to the shop and back to the offer, a cancel ends the flow,
 * and a paid restore waits for its lives. Further cases cover windows that never show and a
 * container that goes away while the flow is running.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Notices/TextNoticeModel.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Game/Interface/Bank/IBankManager.h"
#include "Game/Lives/LivesRestoreManager.h"
#include "Game/Lives/Tests/LivesFixture.h"

namespace {

using namespace LivesTesting;
using Game::Interface::Bank::BankOption;
using Game::Interface::Bank::BankReason;
using Game::Interface::Lives::LivesRestoreResult;
using Game::Lives::LivesRestoreManager;
using Game::Lives::LivesRestoreWindowModel;

// Carries nothing but the hide phases inherited from WindowModel, which the tests complete or
// cancel.
class ShopModel final : public Core::UI::WindowModel {
public:
    ShopModel() : WindowModel("Shop") {}
};

// Notes the arguments of each Show and hands back a new shop, which stays open until the test
// closes it.
class RecordingBank final : public Game::Interface::Bank::IBankManager {
public:
    std::shared_ptr<Core::Interface::UI::IUILifecycle> Show(const std::string& source, BankReason reason,
                                                            BankOption options) override {
        calls.push_back({source, reason, options});
        shops.push_back(std::make_shared<ShopModel>());
        auto shop = shops.back();
        // Runs before Show returns, so a test can destroy the shop or tear down a container while
        // the caller is still inside the call.
        if (onShow) onShow();
        return shop;
    }
    void Hide() override {}
    bool IsShown() const override { return false; }

    struct Call {
        std::string source;
        BankReason reason;
        BankOption options;
    };
    std::vector<Call> calls;
    std::vector<std::shared_ptr<ShopModel>> shops;
    std::function<void()> onShow;
};

class LivesRestoreManagerTest : public LivesFixture {
protected:
    void SetUp() override {
        // The base goes first, because restore needs a lives manager that is already wired.
        LivesFixture::SetUp();
        restore->Set(lives, bank);
        restore->SetPresenters([this](const auto& model) { windows.push_back(model); },
                               [this](const auto& model) { notices.push_back(model); });
    }
    // The player closes the window after an optional tap on the restore button.
    static void Close(const std::shared_ptr<LivesRestoreWindowModel>& window, LivesManager* tap = nullptr) {
        // The restore comes before the hide phases, so its result is set by the time the window
        // closes. Without a tap the result is Cancel.
        if (tap) window->Restore(*tap);
        window->HideInitiationSource->TrySetResult();
        window->HideCompletionSource->TrySetResult();
    }
    std::string NoticeKey(std::size_t i) const {
        auto text = std::dynamic_pointer_cast<Core::UI::TextNoticeModel>(notices.at(i));
        // A notice of another kind gives an empty key, so the comparison fails instead of
        // dereferencing null.
        return text ? text->Text().Key() : std::string();
    }

    std::shared_ptr<RecordingBank> bank = std::make_shared<RecordingBank>();
    std::shared_ptr<LivesRestoreManager> restore = std::make_shared<LivesRestoreManager>();
    std::vector<std::shared_ptr<LivesRestoreWindowModel>> windows;
    std::vector<std::shared_ptr<Core::UI::NoticeModel>> notices;
};

TEST_F(LivesRestoreManagerTest, UnlimitedOrFullLivesShowOnlyANotice) {
    Give(std::make_shared<ConsumablePack>(Lives, 1));
    Load();
    // 3720 seconds are 1 hour and 2 minutes. The check further down asks only for a space in the
    // time text, not for its exact wording.
    Give(std::make_shared<UnlimitedPack>(Lives, 3720));
    auto flow = restore->TryRestoreLivesAsync("widget", "restore_lives_meta");
    EXPECT_TRUE(flow.IsCompleted());
    EXPECT_TRUE(windows.empty());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(NoticeKey(0), "main.hud.alert.infinite.lives");
    const auto text = std::dynamic_pointer_cast<Core::UI::TextNoticeModel>(notices[0])->Text();
    ASSERT_EQ(text.Parameters().size(), 1u);
    const auto* shown = std::get_if<std::string>(&text.Parameters()[0].Get());
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->find(' '), std::string::npos) << *shown;

    // Passes the 3720 seconds of unlimited time. With 1 + 4 = 5 lives held, the flow now takes the
    // branch for full lives.
    Core::Common::TimeMachine::SetTimelapse(4000);
    Give(std::make_shared<ConsumablePack>(Lives, 4));
    auto full = restore->TryRestoreLivesAsync("widget", "restore_lives_meta");
    EXPECT_TRUE(full.IsCompleted());
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(NoticeKey(1), "main.hud.alert.full.lives");
    EXPECT_TRUE(windows.empty());
}

TEST_F(LivesRestoreManagerTest, CancelEndsAtOnceAndAFailedPaymentOpensTheShopThenTheWindowAgain) {
    Give(std::make_shared<ConsumablePack>(Lives, 2));
    Load();
    auto flow = restore->TryRestoreLivesAsync("play", "restore_lives_play");
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->Source(), "play");
    EXPECT_FALSE(windows[0]->Silent());
    Close(windows[0], lives.get());  // no coins: the payment fails
    EXPECT_EQ(windows[0]->Result(), LivesRestoreResult::Failure);
    ASSERT_EQ(bank->calls.size(), 1u);
    // The second argument of the request becomes the shop's source, while the window carries the
    // first.
    EXPECT_EQ(bank->calls[0].source, "restore_lives_play");
    EXPECT_EQ(bank->calls[0].reason, BankReason::Moar);
    EXPECT_EQ(bank->calls[0].options, BankOption::ShowClose);
    EXPECT_EQ(windows.size(), 1u) << "the window waits for the shop to close";

    // Closing the shop alone brings the offer back, whether or not anything was bought; here the
    // player still has no coins.
    bank->shops[0]->HideCompletionSource->TrySetResult();
    ASSERT_EQ(windows.size(), 2u);
    Close(windows[1]);
    EXPECT_EQ(windows[1]->Result(), LivesRestoreResult::Cancel);
    EXPECT_TRUE(flow.IsCompleted());
    EXPECT_EQ(Held(), 2);
}

// After a restore the flow waits for the restored lives before it looks again, so it never
// shows the window a second time for lives already paid for.
TEST_F(LivesRestoreManagerTest, ARestoreEndsTheFlowOnceTheRestoredLivesArrive) {
    Give(std::make_shared<ConsumablePack>(Lives, 2));
    Give(std::make_shared<ConsumablePack>(Coins, 1000));
    Load();
    auto flow = restore->TryRestoreLivesAsync("widget", "restore_lives_core");
    ASSERT_EQ(windows.size(), 1u);
    Close(windows[0], lives.get());
    EXPECT_EQ(windows[0]->Result(), LivesRestoreResult::Success);
    // 3 missing lives at 100 coins each take 300 from the 1000. The same amount is checked again
    // at the end to show that nothing was charged twice.
    EXPECT_EQ(items->Get<ConsumablePack>(Coins)->Amount(), 700);
    EXPECT_EQ(windows.size(), 1u) << "no second offer before the reward screen closes";
    EXPECT_FALSE(flow.IsCompleted());

    ASSERT_EQ(screens.size(), 1u);
    // The grant happens as the screen starts to close, and the flow finishes within this call
    // without stepping the loop.
    screens[0]->HideInitiationSource->TrySetResult();
    EXPECT_EQ(Held(), 5);
    EXPECT_TRUE(flow.IsCompleted());
    EXPECT_EQ(windows.size(), 1u);
    EXPECT_EQ(items->Get<ConsumablePack>(Coins)->Amount(), 700);
}

TEST_F(LivesRestoreManagerTest, ASilentWindowGrantsWithoutAScreenAndReportsItsResult) {
    // Exactly the price of 5 missing lives, so a balance equal to the price is enough.
    Give(std::make_shared<ConsumablePack>(Coins, 500));
    Load();
    auto result = restore->ShowRestoreWindowAsync("retry", true);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(windows[0]->Silent());
    Close(windows[0], lives.get());
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.Result(), LivesRestoreResult::Success);
    // With no screen to wait for, the lives are held as soon as the restore is done.
    EXPECT_TRUE(screens.empty());
    EXPECT_EQ(Held(), 5);
}

// A window that cannot show ends its phases cancelled before its show begins (the window queue
// refused it, or no view was made). The flows take it as the player's cancel and say so: the
// restore answers Cancel, a shop is as one closed, and a reward screen that never showed ends
// the flow with the paid lives stored rather than offering them again.
TEST_F(LivesRestoreManagerTest, AWindowThatCannotShowIsTakenAsACancel) {
    Engine::Log::LogCapture log;
    Give(std::make_shared<ConsumablePack>(Lives, 2));
    Load();
    restore->SetPresenters(
        [this](const auto& model) {
            windows.push_back(model);
            // Ends the window's phases inside the presenter, before the flow has begun to wait on
            // them.
            model->Destroy();
        },
        [](const auto&) {});
    auto silent = restore->ShowRestoreWindowAsync("retry", true);
    // The task itself must succeed: the cancelled window is reported as a result and not as a
    // cancelled or failed task.
    ASSERT_TRUE(silent.IsCompletedSuccessfully());
    EXPECT_EQ(silent.Result(), LivesRestoreResult::Cancel);
    auto flow = restore->TryRestoreLivesAsync("play", "restore_lives_play");
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    // One window from the direct call and one from the flow, which did not offer again after the
    // cancel.
    EXPECT_EQ(windows.size(), 2u);
    EXPECT_EQ(log.Count("[LivesRestore] The restore window did not show: no lives are restored"), 2);

    // The shop cannot open: the restore window comes back.
    restore->SetPresenters([this](const auto& model) { windows.push_back(model); }, [](const auto&) {});
    // Destroys the shop while the flow is still inside Show, so the flow receives one that has
    // already ended.
    bank->onShow = [this] { bank->shops.back()->Destroy(); };
    flow = restore->TryRestoreLivesAsync("play", "restore_lives_play");
    Close(windows.back(), lives.get());  // no coins: the payment fails
    ASSERT_EQ(bank->shops.size(), 1u);
    EXPECT_TRUE(log.Contains("[LivesRestore] The shop did not show"));
    // Two windows so far, then the one whose payment failed, then the one that returned after the
    // shop.
    ASSERT_EQ(windows.size(), 4u);
    Close(windows.back());
    EXPECT_TRUE(flow.IsCompletedSuccessfully());

    // The reward screen of a paid restore cannot show.
    Give(std::make_shared<ConsumablePack>(Coins, 1000));
    flow = restore->TryRestoreLivesAsync("play", "restore_lives_play");
    Close(windows.back(), lives.get());
    EXPECT_EQ(windows.back()->Result(), LivesRestoreResult::Success);
    ASSERT_EQ(screens.size(), 1u);
    // The coins are already paid at this point. The flow has to end here, since lives that are
    // still missing would otherwise lead to a second charge.
    screens[0]->Destroy();
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(windows.size(), 5u) << "no second offer for lives already paid";
    EXPECT_EQ(items->Get<ConsumablePack>(Coins)->Amount(), 700);
    EXPECT_TRUE(log.Contains("[LivesRestore] The reward screen did not show: the lives stay stored"));
}

// The container is the restore manager's only owner; the shop the flow opens tears it down.
TEST_F(LivesRestoreManagerTest, AContainerTornDownByTheShopItOpensEndsTheFlowSafely) {
    Give(std::make_shared<ConsumablePack>(Lives, 2));
    Load();
    auto container = Engine::Container::Container::CreateRoot("Project");
    container->Bind<LivesManager>().FromInstance(lives);
    container->Bind<Game::Interface::Bank::IBankManager>().FromInstance(bank);
    container->Bind<LivesRestoreManager>().AsSingle();
    // Replaces the fixture's instance with the container's, so the presenters must be set again on
    // the new one.
    restore = container->Resolve<LivesRestoreManager>();
    restore->SetPresenters([this](const auto& model) { windows.push_back(model); },
                           [this](const auto& model) { notices.push_back(model); });
    std::weak_ptr<LivesRestoreManager> watch = restore;
    // Leaves the container as the single owner; the weak pointer then tells when the manager is
    // gone.
    restore.reset();
    bank->onShow = [&container] {
        // Releases the container from within the flow's own call to the bank, while the flow still
        // needs the manager.
        if (auto held = std::move(container)) held->Teardown();
    };

    // The temporary owner lasts only for this statement, so after the teardown the running flow
    // itself has to keep the manager alive.
    auto flow = watch.lock()->TryRestoreLivesAsync("play", "restore_lives_play");
    ASSERT_EQ(windows.size(), 1u);
    Close(windows[0], lives.get());  // no coins: the payment fails and the shop opens
    ASSERT_EQ(container, nullptr);
    ASSERT_EQ(bank->shops.size(), 1u);
    bank->shops[0]->HideCompletionSource->TrySetResult();
    // Steps the loop because the flow may need further passes to go on after the shop closes.
    ASSERT_TRUE(loop.StepUntil([&] { return windows.size() == 2u; }, 10));
    Close(windows[1]);
    ASSERT_TRUE(loop.StepUntil([&] { return flow.IsCompleted(); }, 10));
    EXPECT_EQ(windows[1]->Result(), LivesRestoreResult::Cancel);
    // Lets go of the finished flow first, so that it cannot be what keeps the manager alive in the
    // check below.
    flow = {};
    EXPECT_TRUE(watch.expired()) << "the torn-down container was the manager's only owner";
}

}  // namespace
