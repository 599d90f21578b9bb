// A watch killed at each of its steps leaves a whole journal, and never a reward granted
// without its watch or twice: the journal counts each granted watch once, at most one
// ahead of the grants (killed between the journal's write and the caller's grant).

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "AdvertTesting.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Testing/ChildProcess.h"
#include "Engine/Runtime/MainLoop.h"

namespace AdvertTests {
namespace {

using Core::Advert::AdvertJournalKeeper;
using Core::Persistence::Persistence;

constexpr const char* GrantsFile = "Grants.txt";

// The steps of one watch, in order, as the child reports them.
enum Step : int { Display = 1, Shown, Rewarded, Closed, Success, Displayed, Granted };

void Report(int fd, Step step) {
    const int code = step;
    if (::write(fd, &code, sizeof code) != sizeof code) ::_exit(4);
}

class StepReporter : public Core::Events::HandlesEvents<StepReporter> {
public:
    explicit StepReporter(int fd) : _fd(fd) {}
    static void DeclareHandlers(Core::Events::HandlerTable<StepReporter>& t) {
        t.On(AdvertEvent::DISPLAY, &StepReporter::OnDisplay)
            .On(AdvertEvent::SUCCESS, &StepReporter::OnSuccess)
            .On(AdvertEvent::DISPLAYED, &StepReporter::OnDisplayed);
    }
    void OnDisplay(AdvertEvent&) { Report(_fd, Display); }
    void OnSuccess(AdvertEvent&) { Report(_fd, Success); }
    void OnDisplayed(AdvertEvent&) { Report(_fd, Displayed); }

private:
    int _fd;
};

int StoredGrants() {
    const auto text = Persistence::Load(GrantsFile);
    return text && !text->empty() ? std::stoi(*text) : 0;
}

// Watches rewarded ads one after another, granting each success as a caller does (after
// the watch has ended); never returns (the parent kills it).
[[noreturn]] void WatchForever(int report) {
    auto& loop = Engine::Runtime::MainLoop::Instance();
    auto mediation = std::make_shared<Engine::Sdk::AdMediation>();
    mediation->SetLoadDelay(0.0);
    mediation->OnAdShown.Add([report](const Engine::Sdk::AdInfo&) { Report(report, Shown); });
    mediation->OnAdRewarded.Add(
        [report](const Engine::Sdk::AdInfo&, const Engine::Sdk::AdReward&) { Report(report, Rewarded); });
    mediation->OnAdClosed.Add([report](const Engine::Sdk::AdInfo&) { Report(report, Closed); });
    Engine::Sdk::AdMediationConfig config;
    config.adUnits = {{"unit_rewarded", Engine::Sdk::AdFormat::Rewarded}};
    mediation->Initialize(config);
    loop.RunFrame(0.05f);

    auto dispatcher = std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<Core::Events::IEventHandlerOwner> owner = std::make_shared<StepReporter>(report);
    owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
        dispatcher->AddListener(Core::Events::EventHandler(owner, "Project", method));
    });
    Core::Advert::AdvertContext context;
    context.Mediation = mediation;
    context.Journal = std::make_shared<AdvertJournalKeeper>();
    context.Dispatcher = dispatcher;
    auto manager = std::make_shared<Core::Advert::AdvertManager>();
    manager->SetContext(context);
    manager->Apply({{std::make_shared<Core::Interface::Advert::AdvertPlacementConfig>(
        Placement("rewarded_level_reward", "Rewarded", AdvertType::Rewarded, "unit_rewarded"))}});
    std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> placement;
    if (!manager->TryGetPlacement("rewarded_level_reward", placement)) ::_exit(3);

    int grants = StoredGrants();
    for (;;) {
        manager->LoadAll();
        for (int i = 0; i < 100 && !placement->IsReady(); ++i) loop.RunFrame(0.05f);
        auto watch = placement->Watch();
        for (int i = 0; i < 1000 && !watch.IsCompleted(); ++i) loop.RunFrame(0.05f);
        if (!watch.IsCompleted()) ::_exit(5);
        if (watch.Result() == Core::Interface::Advert::AdvertResult::Success) {
            if (!Persistence::Save(GrantsFile, std::to_string(++grants))) ::_exit(6);
            Report(report, Granted);
        }
    }
}

class AdvertKillTest : public ::testing::Test, public AdvertFixture {};

TEST_F(AdvertKillTest, AWatchKilledAtAnyStepIsJournalledOnceForItsGrant) {
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
    constexpr int RoundsPerStep = 3;
    int kills = 0, ahead = 0;
    for (int target = Display; target <= Granted; ++target) {
        for (int round = 0; round < RoundsPerStep; ++round) {
            Core::Testing::ChildProcess child(WatchForever);
            ASSERT_TRUE(child.Started());
            // The kill lands at the target step of the round's (round + 1)-th watch.
            int seen = 0;
            for (;;) {
                ASSERT_TRUE(child.Ready()) << "the child reported nothing";
                int code = 0;
                ASSERT_EQ(child.Read(code), static_cast<ssize_t>(sizeof code));
                if (code == target && ++seen > round) break;
            }
            child.Kill();
            const int status = child.Wait();
            ASSERT_TRUE(WIFSIGNALED(status)) << "the watching child ended by itself, status " << status;
            ++kills;

            const auto text = Persistence::Load(AdvertJournalKeeper::FILE_NAME);
            std::int64_t watches = 0;
            if (text) {
                try {
                    watches = AdvertJournalKeeper::Parse(*text).RewardedWatches;
                } catch (const std::exception& error) {
                    FAIL() << "step " << target << ": the journal is damaged: " << error.what();
                }
            }
            const int grants = StoredGrants();
            EXPECT_GE(watches, grants) << "step " << target << ": a grant without its watch";
            EXPECT_LE(watches, grants + 1) << "step " << target << ": a watch counted twice";
            if (watches > grants) {
                ++ahead;
                // The caller's grant of that watch was lost with the process: settle it, as
                // the reward stored before the ad would be granted at the next start.
                ASSERT_TRUE(Persistence::Save(GrantsFile, std::to_string(watches)));
            }
        }
    }
    std::printf("[reliability] advert watch kills: %d, journal one ahead of its grant: %d\n", kills, ahead);
}

}  // namespace
}  // namespace AdvertTests
