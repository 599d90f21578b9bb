// The player profile as its loader reads "Profile.json" from the data folder, through the
// game's JSON and data migrations, with Core's record classes, the item records, the
// stored rewards and the tutorial profile registered; then what the game's first frames do
// with it: the load signal's handlers take it up, one frame ticks the refills, and a level
// is played, so that the arithmetic on stored values is fuzzed too.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProvider.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/RechargeManager.h"
#include "Core/Items/Rechargeable.h"
#include "Core/Json/Json.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Profile/Profile.h"
#include "Core/Profile/ProfileManager.h"
#include "Core/Profile/ProfileRecordTypes.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardTypes.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/App/ProfileDataMigration.h"
#include "Game/App/ProfileJsonMigration.h"
#include "Game/Interface/Levels/ILevelGroupInfo.h"
#include "Game/Interface/Progression/IProgressionConfig.h"
#include "Game/Lives/LivesConfig.h"
#include "Game/Lives/LivesManager.h"
#include "Game/Lives/LivesProvider.h"
#include "Game/Progression/ProgressionInstaller.h"
#include "Game/Progression/ProgressionManager.h"
#include "Game/Tutorial/TutorialInstaller.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Core::Interface::Items::ItemReference;
using Core::Profile::Profile;
using Game::Interface::Levels::ILevelGroupInfo;
using Game::Interface::Levels::ILevelInfo;

// The migrations' registries are empty, so their tasks end without waiting for a frame;
// one that does not is a finding.
template <class T>
T Finished(Engine::Tasks::Task<T> task, std::string_view input) {
    if (!task.IsCompleted()) Fuzz::Fail("a migration waits for a frame", input);
    return task.Result();
}

std::shared_ptr<Profile> Read(std::string_view text) {
    auto json = std::make_shared<Game::App::ProfileJsonMigration>();
    const std::string migrated = Finished(json->Migrate(std::string(text)), text);
    auto profile = Core::Json::Json::Deserialize<std::shared_ptr<Profile>>(migrated);
    if (profile) {
        auto data = std::make_shared<Game::App::ProfileDataMigration>();
        data->SetAppVersion([] { return std::string("1.3.0"); });
        profile = Finished(data->Migrate(profile), text);
        // What the loader and the first frames do with a profile they installed: the game
        // clock takes its time-lapse, and the analytics read its parameters.
        Core::Common::TimeMachine::SetTimelapse(profile->Timelapse());
        Core::Common::TimeMachine::NowUnixSeconds(true);
        Core::Common::TimeMachine::NowUnixMilliseconds(true);
        profile->Parameters();
        Core::Common::TimeMachine::SetTimelapse(0);
    }
    return profile;
}

std::string Write(const std::shared_ptr<Profile>& profile) {
    return Core::Json::Json::Serialize(profile);
}

// The items of the seed corpus: the currencies, and the lives with the shipped refill rule
// and price.
const ItemReference Coins("c0135", "Coins");
const ItemReference Gems("9e3501", "Gems");
const ItemReference Lives("11fe5", "Lives");

class Level final : public ILevelInfo {
public:
    Game::Interface::Levels::Difficulty GetDifficulty() const override {
        return Game::Interface::Levels::Difficulty::Normal;
    }
};

class Group final : public ILevelGroupInfo {
public:
    Group(std::string id, bool infinite, int count)
        : _id(std::move(id)), _infinite(infinite), _count(count) {}
    std::string GroupId() const override { return _id; }
    bool Infinite() const override { return _infinite; }
    int TotalLevels() const override { return _count; }
    bool TryGetLevel(int levelID, std::shared_ptr<ILevelInfo>& levelInfo) const override {
        levelInfo = levelID >= 0 && levelID < _count ? std::make_shared<Level>() : nullptr;
        return levelInfo != nullptr;
    }

private:
    std::string _id;
    bool _infinite;
    int _count;
};

// The shipped groups: the base levels, then the loop.
class Groups final : public Game::Interface::Progression::IProgressionConfig {
public:
    std::vector<std::shared_ptr<ILevelGroupInfo>> GetGroups() const override { return _groups; }
    bool TryGetGroup(const std::string& groupID, std::shared_ptr<ILevelGroupInfo>& groupInfo) const override {
        for (const auto& group : _groups) {
            if (group->GroupId() != groupID) continue;
            groupInfo = group;
            return true;
        }
        groupInfo.reset();
        return false;
    }

private:
    std::vector<std::shared_ptr<ILevelGroupInfo>> _groups{
        std::make_shared<Group>("base", false, 16), std::make_shared<Group>("high_end_core_loop", true, 7)};
};

// The game's services that take a loaded profile up, wired as its containers wire them.
struct FirstFrames {
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<Core::Profile::ProfileManager> profiles =
        std::make_shared<Core::Profile::ProfileManager>();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Items::ItemProvider> currencies = std::make_shared<Core::Items::ItemProvider>();
    std::shared_ptr<Game::Lives::LivesProvider> livesProvider =
        std::make_shared<Game::Lives::LivesProvider>();
    std::shared_ptr<Core::Items::RechargeManager> recharge = std::make_shared<Core::Items::RechargeManager>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    std::shared_ptr<Game::Lives::LivesManager> lives = std::make_shared<Game::Lives::LivesManager>();
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Game::Progression::ProgressionManager> progression;
    std::vector<Core::Events::EventHandler> handlers;

    explicit FirstFrames(std::shared_ptr<Profile> profile) {
        profiles->Initialize(std::move(profile));
        auto itemConfig = std::make_shared<Core::Items::ItemConfig>();
        itemConfig->Items = {Coins, Gems};
        itemConfig->Soft = Coins;
        itemConfig->Hard = Gems;
        auto livesConfig = std::make_shared<Game::Lives::LivesConfig>();
        livesConfig->Items = {Lives};
        livesConfig->Rechargeables = {Core::Items::RechargeableConfig{Lives, 1800, 5, true, false}};
        livesConfig->Lives = Lives;
        livesConfig->Price = Core::Items::ConsumablePack(Gems, 20);
        items->SetDispatcher(dispatcher);
        currencies->Set(profiles, {itemConfig}, recharge);
        livesProvider->Set(profiles, livesConfig, recharge);
        items->Register(currencies);
        items->Register(livesProvider);
        recharge->Set(profiles, {itemConfig}, dispatcher, items);
        rewards->Set(profiles, items, nullptr);
        rewards->SetPresenter([](const Core::Rewards::RewardManager::ScreenPtr&) {});
        lives->Set(items, recharge, rewards, livesConfig, itemConfig);
        root->Bind<Core::Events::EventDispatcher>().FromInstance(dispatcher);
        root->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profiles);
        root->Bind<Game::Interface::Progression::IProgressionConfig>().FromInstance(
            std::make_shared<Groups>());
        root->Bind<Game::Progression::ProgressionManager>().AsSingle();
        progression = root->Resolve<Game::Progression::ProgressionManager>();
        Listen(currencies);
        Listen(livesProvider);
        Listen(recharge);
        Listen(rewards);
        Listen(lives);
        Listen(progression);
    }
    ~FirstFrames() {
        for (const auto& handler : handlers) dispatcher->RemoveListener(handler);
        lives->Dispose();
        rewards->Dispose();
        recharge->Dispose();
        root->Teardown();
    }
    FirstFrames(const FirstFrames&) = delete;
    FirstFrames& operator=(const FirstFrames&) = delete;

    template <class T>
    void Listen(const std::shared_ptr<T>& owner) {
        std::shared_ptr<Core::Events::IEventHandlerOwner> handlerOwner = owner;
        handlerOwner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            handlers.emplace_back(handlerOwner, "Project", method);
            dispatcher->AddListener(handlers.back());
        });
    }
};

// What no stored value may lead to: counts below 0, a global level beyond the last, or an
// active group whose level cannot be entered.
void CheckPlace(const FirstFrames& game, std::string_view input) {
    const auto& lives = *game.lives;
    if (lives.CurrentLives() < 0 || lives.MaximumLives() < 0 || lives.MissingLives() < 0)
        Fuzz::Fail("a count of lives below 0", input);
    const auto& progression = *game.progression;
    if (progression.ActiveGroupID().empty()) return;
    if (progression.GlobalLevelID() < 0 ||
        progression.GlobalLevelID() > Game::Progression::ProgressionProfile::MaxLevelGlobalID)
        Fuzz::Fail("a global level outside its range", input);
    if (!progression.GetCurrentLevel()) Fuzz::Fail("the active group has no level to enter", input);
}

void PlayFirstFrames(std::string_view input) {
    std::shared_ptr<Profile> profile;
    try {
        profile = Read(input);
    } catch (const std::exception&) {
        return;  // refused whole, as the loader would refuse it
    }
    if (!profile) return;
    Engine::Runtime::TestLoop loop;
    Core::Common::TimeMachine::SetTimelapse(profile->Timelapse());
    {
        FirstFrames game(profile);
        // The handlers' failures are the dispatcher's to report, as in the game.
        Core::Events::SignalEvent loaded(Core::Events::ProfileEventSignal::LOADED);
        game.dispatcher->Dispatch(loaded);
        game.recharge->Tick();
        loop.Step();
        CheckPlace(game, input);
        try {
            // A level: a life into play, a win that gives it back, a loss that forfeits the next.
            game.progression->LevelStart();
            game.lives->ConsumeLives();
            game.progression->LevelWin(true);
            game.lives->RecoverLives();
            game.lives->ConsumeLives();
            game.progression->LevelLose();
            game.lives->ForfeitLives();
        } catch (const std::logic_error&) {
            // No active group: a configuration the load refused, not a stored value.
        }
        game.recharge->Tick();
        loop.Step();
        CheckPlace(game, input);
        // What the counters, the restore window and the analytics read.
        if (auto rechargeable = game.lives->Rechargeable()) {
            rechargeable->GetRechargeTime(true);
            rechargeable->Balance();
        }
        game.lives->GetRechargeTime();
        game.lives->GetInfiniteTime();
        game.lives->RestorePrice();
        game.lives->RestoreLives("fuzz", true);
        game.progression->GetProgressionLevel(game.progression->GlobalLevelID());
        game.profiles->Parameters();
    }
    Core::Common::TimeMachine::SetTimelapse(0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    Core::Profile::ProfileRecordTypes::Register();
    Core::Items::ItemTypes::Register();
    Core::Rewards::RewardTypes::Register();
    Game::Tutorial::TutorialInstaller::RegisterTypes();
    Game::Progression::ProgressionInstaller::RegisterTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = Fuzz::AsText(data, size);
    Fuzz::WriteScratchFile(Profile::FILE_NAME, input);
    const Engine::Device::FileLoad file = Core::Persistence::Persistence::Read(Profile::FILE_NAME);
    if (file.status != Engine::Device::LoadStatus::Loaded || file.data != input)
        Fuzz::Fail("the profile file does not read back as written", input);
    Fuzz::CheckRoundTrip(file.data, Read, Write);
    PlayFirstFrames(file.data);
    return 0;
}
