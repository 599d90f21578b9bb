// A purchase killed at each of its steps is never lost and never granted twice: the
// profile ("Profile.json") and "Inventory.json" are two files, and the next start finishes
// what the last one left.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Profile/Profile.h"
#include "Core/Profile/ProfileManager.h"
#include "Core/Profile/ProfileRecordTypes.h"
#include "Core/Purchasing/InventoryManager.h"
#include "Core/Purchasing/PaymentProfile.h"
#include "Core/Purchasing/PurchaseManager.h"
#include "Core/Purchasing/PurchasingInstaller.h"
#include "Core/Testing/ChildProcess.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "PurchasingTesting.h"

namespace PurchasingTests {
namespace {

using Core::Purchasing::InventoryManager;
using Core::Purchasing::PaymentProfile;
using Core::Purchasing::PurchaseManager;
using Core::Purchasing::PurchaseResult;

// The fixed amount ties coins to payments: three payment records must go with 30 coins. A reward
// given twice, or lost, breaks that equality.
constexpr int CoinsPerPurchase = 10;

// The reward lands in the profile as the items' records do.
class CoinsRecord final : public Core::Interface::Profile::ProfileRecord {
public:
    int Coins() const { return _coins; }
    void Add(int amount) { Set(_coins, _coins + amount); }
    template <class V>
    void Describe(V& v) {
        v("Coins", _coins);
    }

private:
    int _coins = 0;
};

// Must run before ReadProfile, as the saved profile holds these record classes. It runs in the
// test's constructor and again in RunPurchasing, so a second registration has to be harmless.
void RegisterTypes() {
    Core::Profile::ProfileRecordTypes::Register();
    Core::Purchasing::PurchasingInstaller::RegisterTypes();
    Core::Json::JsonPolymorphBuilder::Register<CoinsRecord>("PurchasingTests.CoinsRecord, Tests",
                                                            Core::Json::JsonPolymorphAttribute());
}

// The steps of one purchase, in order, as the child reports them.
enum Step : int { Started = 1, Granted, Saving, Done, Restored };

// Plain bytes of a fixed size, so one write and one read carry a whole report. The transaction is
// filled for Granted and empty for the other steps.
struct Message {
    int step = 0;
    char transaction[64] = {};
};

void Report(int fd, Step step, const std::string& transaction = {}) {
    Message message;
    message.step = step;
    // Cuts the id to 63 characters plus the closing zero. The parent compares these ids with the
    // history, so they have to fit.
    std::snprintf(message.transaction, sizeof message.transaction, "%s", transaction.c_str());
    // A report that can't be written whole ends the child with code 4. The other failure codes are
    // 3, when the start did not finish its work, and 5, when a purchase did not succeed.
    if (::write(fd, &message, sizeof message) != sizeof message) ::_exit(4);
}

class CoinsProcessor : public Core::Purchasing::IPurchaseProcessor {
public:
    CoinsProcessor(std::shared_ptr<Core::Interface::Profile::IProfileManager> profile, int fd)
        : _profile(std::move(profile)), _fd(fd) {}
    bool Grant(const Core::Purchasing::InventoryEntry& purchase) override {
        _profile->Get<CoinsRecord>()->Add(CoinsPerPurchase);
        // Sent once the coins are added in memory, which says nothing yet about the disk. A kill
        // here can lose the coins, and the paid inventory entry is what lets the next child grant
        // them.
        Report(_fd, Granted, purchase.TransactionId);
        return true;
    }
    std::vector<Engine::Sdk::ProductDefinition> Products() const override {
        return {{"coins_small", Engine::Sdk::ProductType::Consumable}};
    }

private:
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profile;
    int _fd;
};

std::shared_ptr<Core::Profile::Profile> ReadProfile() {
    const auto text = Core::Persistence::Persistence::Load(Core::Profile::Profile::FILE_NAME);
    // A missing or empty file gives null: the child then begins with a new profile, and the parent
    // counts no coins and no payments.
    if (!text || text->empty()) return nullptr;
    return Core::Json::Json::Deserialize<std::shared_ptr<Core::Profile::Profile>>(*text);
}

// Starts the game's purchasing over the files, finishes what it finds, then (unless only
// restoring) buys one pack after another; the parent kills it.
[[noreturn]] void RunPurchasing(int fd, bool buy) {
    RegisterTypes();
    auto& loop = Engine::Runtime::MainLoop::Instance();
    auto profiles = std::make_shared<Core::Profile::ProfileManager>();
    auto profile = ReadProfile();
    profiles->Initialize(profile ? profile : std::make_shared<Core::Profile::Profile>("player", 0));
    // A slow disk: the kill at Saving lands before the profile is written.
    profiles->SetWriter([fd](const std::string& text) {
        Report(fd, Saving);
        ::usleep(20'000);
        return Core::Persistence::Persistence::Save(Core::Profile::Profile::FILE_NAME, text);
    });
    // Frames take real time here, as the saves on their thread do.
    auto frame = [&] {
        ::usleep(1'000);
        loop.RunFrame(0.02f);
        profiles->LateTick();
    };
    auto inventory = std::make_shared<InventoryManager>();
    // Loaded before the manager's set-up, which goes through the entries an earlier child left
    // behind.
    inventory->Load();
    auto manager = std::make_shared<PurchaseManager>();
    PurchaseManager::Services services;
    services.Store = SandboxStore();
    services.Inventory = inventory;
    services.Profile = profiles;
    services.Processor = std::make_shared<CoinsProcessor>(profiles, fd);
    // Weak, so that the check doesn't itself keep the profile manager alive. Once that is gone,
    // the check answers false.
    std::weak_ptr<Core::Profile::ProfileManager> weak = profiles;
    services.Durable = [weak] {
        auto saving = weak.lock();
        // All the conditions are needed: a change may not have reached a save yet, a save may
        // still be running, or the last one may have failed. In each case the inventory entry has
        // to stay.
        return saving && !Core::Interface::Profile::ProfileRecord::Dirty() && !saving->IsSaving() &&
               saving->LastSaveSucceeded();
    };
    services.Products = services.Processor->Products();
    manager->Set(std::move(services));
    auto setup = manager->Setup();
    // Restored means that the set-up has ended and that no entry of an earlier kill is left. The
    // wait can end without either, so both are checked again before the report.
    Engine::Runtime::StepUntil([&] { return setup.IsCompleted() && inventory->Entries().empty(); }, frame);
    if (!setup.IsCompleted() || !setup.Result() || !inventory->Entries().empty()) ::_exit(3);
    Report(fd, Restored);
    if (!buy) {
        // _exit would cut off a save still running on its thread, so that thread is joined first.
        profiles->JoinSaveThread();
        ::_exit(0);
    }
    for (;;) {
        auto purchase = manager->Purchase("coins_small", "pack", "shop");
        // Sent after Purchase has returned its task, so a kill at Started falls behind whatever
        // the call does before its first wait.
        Report(fd, Started);
        Engine::Runtime::StepUntil([&] { return purchase.IsCompleted(); }, frame);
        if (!purchase.IsCompleted() || purchase.Result() != PurchaseResult::Success) ::_exit(5);
        Report(fd, Done);
    }
}

struct OnDisk {
    int coins = 0;
    std::vector<std::string> payments;
};

OnDisk ReadState() {
    OnDisk state;
    auto profile = ReadProfile();
    // A child killed before its first save leaves no profile. Zero coins with zero payments still
    // satisfies the parent's comparison, as 0 = 10 * 0.
    if (!profile) return state;
    state.coins = profile->Get<CoinsRecord>()->Coins();
    // Coins and payments are taken from the same loaded profile, so they describe one moment and
    // have to agree.
    for (const auto& record : profile->Get<PaymentProfile>()->Payments())
        state.payments.push_back(record.TransactionId);
    return state;
}

class PurchaseKillTest : public ::testing::Test, public DataFolderFixture {
protected:
    PurchaseKillTest() { RegisterTypes(); }

    // Runs a child until it reports the target step `after` times (0: until it exits).
    // Collects the transactions it granted.
    void RunChild(bool buy, int target, int after) {
        Core::Testing::ChildProcess child([buy](int report) { RunPurchasing(report, buy); });
        ASSERT_TRUE(child.Started());
        int seen = 0;
        for (;;) {
            ASSERT_TRUE(child.Ready()) << "the child reported nothing";
            Message message;
            const auto got = child.Read(message);
            // Zero bytes mean that the child has closed its end. That is how the restoring child
            // finishes, while for the buying child, which loops until killed, it fails the size
            // check below.
            if (got == 0 && !buy) break;
            ASSERT_EQ(got, static_cast<ssize_t>(sizeof message));
            // Done and Granted are noted before the test for the target, so the very report that
            // brings on the kill is counted too.
            if (message.step == Done) ++done;
            if (message.step == Granted) granted.insert(message.transaction);
            // The count starts anew with each child: with target Saving and `after` 2, the kill
            // follows the second save this child reports.
            if (buy && message.step == target && ++seen >= after) break;
        }
        if (buy) child.Kill();
        const int status = child.Wait();
        // The buying child must have died by the signal, since an exit of its own means one of its
        // failure codes. The restoring child must have exited with 0.
        if (buy)
            ASSERT_TRUE(WIFSIGNALED(status)) << "the buying child ended by itself, status " << status;
        else
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the restoring child failed";
    }

    // These run on over all the children of the test. `granted` is a set because a grant lost in a
    // kill is made again under the same transaction id, which must count once.
    int done = 0;
    std::set<std::string> granted;
};

TEST_F(PurchaseKillTest, APurchaseKilledAtAnyStepIsGrantedExactlyOnce) {
    constexpr int RoundsPerStep = 3;
    int kills = 0;
    // Four steps, Started to Done, with three rounds each make 12 kills. They share one data
    // folder, so each child also has to finish what the previous kill left.
    for (int target = Started; target <= Done; ++target) {
        for (int round = 0; round < RoundsPerStep; ++round) {
            // The rounds kill at the first, second and third time the step is reported, so later
            // rounds also hit a child that has already completed purchases.
            RunChild(true, target, round + 1);
            ++kills;
            const OnDisk state = ReadState();
            const std::set<std::string> distinct(state.payments.begin(), state.payments.end());
            ASSERT_EQ(distinct.size(), state.payments.size())
                << "step " << target << ": a payment kept twice";
            EXPECT_EQ(state.coins, CoinsPerPurchase * static_cast<int>(state.payments.size()))
                << "step " << target << ": a reward without its payment record, or one without its reward";
            // At least, not equal: a kill can fall between the profile's save and the Done report,
            // and a purchase finished at the next start reports no Done. The history may be ahead
            // of `done` but not behind it.
            EXPECT_GE(static_cast<int>(state.payments.size()), done)
                << "step " << target << ": a finished purchase is missing from the history";
        }
    }
    // The last start finishes whatever the last kill left.
    RunChild(false, 0, 0);
    const OnDisk state = ReadState();
    InventoryManager inventory;
    inventory.Load();
    EXPECT_TRUE(inventory.Entries().empty());
    EXPECT_EQ(std::set<std::string>(state.payments.begin(), state.payments.end()), granted)
        << "every transaction granted is in the history, once";
    // The comparison of sets above would hide a transaction listed twice. The coins would not: a
    // second grant puts the total 10 above the expected sum.
    EXPECT_EQ(state.coins, CoinsPerPurchase * static_cast<int>(granted.size()));
    std::printf("[reliability] purchase kills: %d, purchases granted: %zu\n", kills, granted.size());
}

}  // namespace
}  // namespace PurchasingTests
