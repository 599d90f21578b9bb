// Grants killed at random moments with the reward screen open: after each restart every
// reward is either still stored or its coins are held, never both and never neither. Prints
// its figures in one "[reliability]" line. It runs on the wall clock (the moment of each kill
// is drawn there), so it is labelled slow.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Interface/Profile/StorageProfile.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProvider.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Profile/Tests/ProfileSession.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardTypes.h"
#include "Core/Testing/ChildProcess.h"
#include "Engine/Random/Generator.h"

namespace {

using Core::Interface::Items::ItemReference;
using Core::Interface::Profile::StorageProfile;
using ProfileTests::ProfileSession;

constexpr std::uint64_t Seed = 20261228;
const ItemReference Coins("c0135", "coins");

using NoQueue = Core::Interface::ActionQueue::Testing::NoQueue;

// The coins and rewards of one run over the session's profile.
struct Grants {
    explicit Grants(ProfileSession& session) {
        auto config = std::make_shared<Core::Items::ItemConfig>();
        config->Items = {Coins};
        provider->Set(session.manager, {config});
        items->SetDispatcher(session.dispatcher);
        items->Register(provider);
        rewards->Set(session.manager, items, std::make_shared<NoQueue>());
        rewards->SetPresenter([](const auto&) {});
        rewards->Initialize();
    }
    ~Grants() { rewards->Dispose(); }

    int Held() const { return items->Get<Core::Items::ConsumablePack>(Coins)->Amount(); }
    int Stored() const {
        int coins = 0;
        for (const auto& record : rewards->Profile()->Records())
            if (auto pack = record->Reward()->Get<Core::Items::ConsumablePack>(Coins))
                coins += pack->Amount();
        return coins;
    }

    std::shared_ptr<Core::Items::ItemProvider> provider = std::make_shared<Core::Items::ItemProvider>();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
};

// Stores a reward of one coin (counting it in "issued" in the same frame), shows its screen
// for a few frames and takes it, over and over; never returns (the parent kills it).
[[noreturn]] void GrantForever(const ProfileTests::fs::path& folder, int report, std::uint64_t seed) {
    Engine::Runtime::TestLoop loop;
    ProfileSession session(folder);
    if (!session.Load(loop)) ::_exit(2);
    Grants grants(session);
    auto storage = session.manager->Get<StorageProfile>();
    Engine::Random::Generator random(seed);
    for (int round = 0;; ++round) {
        auto reward = std::make_shared<Core::Rewards::Reward>(
            Core::Rewards::Reward::Entries_t{std::make_shared<Core::Rewards::RewardEntry>(
                std::make_shared<Core::Rewards::RewardItem>(
                    std::make_shared<Core::Items::ConsumablePack>(Coins, 1)),
                nullptr)});
        auto model = std::make_shared<Core::Rewards::RewardModel>(
            Core::Interface::Items::TransactionType::Game, "payload", reward, "kill");
        storage->Set("issued", storage->GetInt("issued", 0) + 1);
        grants.rewards->Store(model);
        auto screen = std::make_shared<Core::Rewards::RewardScreenModel>(model->Rewards());
        grants.rewards->Apply(model, screen);
        for (int frames = random.Range(0, 3); frames > 0; --frames) loop.Step();
        screen->HideInitiationSource->TrySetResult();
        screen->HideCompletionSource->TrySetResult();
        loop.Step();
        if (round == 0 && ::write(report, &round, sizeof round) != sizeof round) ::_exit(4);
    }
}

class RewardKillTest : public ProfileTests::ProfileTest {};

TEST_F(RewardKillTest, AGrantKilledWithTheScreenOpenLeavesTheRewardStoredOrHeld) {
    constexpr int Kills = 40;
    Core::Items::ItemTypes::Register();
    Core::Rewards::RewardTypes::Register();
    using Clock = std::chrono::steady_clock;
    Engine::Random::Generator random(Seed);
    int kills = 0, owedAtRestart = 0, mismatches = 0, lastIssued = 0;
    for (int round = 0; round < Kills; ++round) {
        Core::Testing::ChildProcess child([this, round](int report) {
            GrantForever(folder, report, Seed + static_cast<std::uint64_t>(round));
        });
        ASSERT_TRUE(child.Started());
        // Its first grant takes milliseconds.
        int first = 0;
        const bool started = child.Ready() && child.Read(first) == sizeof first;
        // A random moment among the grants and saves that follow.
        const auto delay = std::chrono::microseconds(random.Range(0, 40'000));
        for (const auto until = Clock::now() + delay; Clock::now() < until;) {
        }
        child.Kill();
        const int status = child.Wait();
        ASSERT_TRUE(started) << "round " << round;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the granting child ended by itself, status " << status;
        ++kills;

        ProfileSession session(folder);
        ASSERT_TRUE(session.Load(loop)) << "round " << round;
        Grants grants(session);
        const int issued = session.manager->Get<StorageProfile>()->GetInt("issued", 0);
        const int held = grants.Held();
        const int stored = grants.Stored();
        owedAtRestart += stored > 0;
        if (held + stored != issued) {
            ++mismatches;
            ADD_FAILURE() << "round " << round << ": issued " << issued << ", held " << held << ", stored "
                          << stored;
        }
        lastIssued = issued;
    }

    // A last run grants what the kills left stored, once.
    ProfileSession session(folder);
    ASSERT_TRUE(session.Load(loop));
    Grants grants(session);
    std::vector<std::shared_ptr<Core::Rewards::Reward>> owed;
    for (const auto& record : grants.rewards->Profile()->Records()) owed.push_back(record->Reward());
    auto model = std::make_shared<Core::Rewards::RewardModel>(owed, "kill");
    grants.rewards->Apply(model);
    grants.rewards->Apply(model);
    EXPECT_EQ(grants.Stored(), 0);
    EXPECT_EQ(grants.Held(), lastIssued);

    std::printf(
        "[reliability] grant killed with the reward screen open: kills=%d rewards issued=%d restarts with a "
        "reward still owed=%d stored-and-held or lost=%d\n",
        kills, lastIssued, owedAtRestart, mismatches);
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
