/*
 * Builds the surroundings for the sprint interface tests: game time, network, loaded content,
 * templates, a player and leaderboards, joined to the window services of the base class. The
 * constructor prepares process-wide singletons and wires the shared services, and the destructor
 * ends the models before it resets the interface and the assets. Tests take an initialized model
 * from Make, or from Racing when they need known scores, and find the resulting views with Shown.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Items/ItemManager.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipTemplates.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Device/Network.h"
#include "Engine/Host/AssetLoaders.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Testing/TestPaths.h"
#include "Engine/UI/UISystem.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardMachine.h"
#include "Game/Leaderboards/LeaderboardModel.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Tournaments/Sprints/SprintsModel.h"
#include "Game/Tournaments/Sprints/Tests/SprintsFixture.h"
#include "Game/Tournaments/Sprints/UI/SprintsTemplates.h"

namespace SprintsUITesting {

using namespace Game::Tournaments;
using namespace Game::Tournaments::Sprints;
using SprintsTesting::Config;
using SprintsTesting::Race;

// Const objects at namespace scope have internal linkage, so each source file that includes this
// header gets its own copy and the definitions do not clash.
const Core::Interface::Items::ItemReference Coins("c01e5000000040000000000000000001", "Coins");
const Core::Interface::Items::ItemReference Slowdown("95f0f35d3b7f24ab4aa9a4e436d94bfd", "Slowdown");

// The sprint's views drawn from their shipped templates over the shipped items, with the
// window services and a reachable network; models race on bots-only boards.
class SprintsUIFixture : public WindowTesting::WindowFixture {
public:
    // The order counts: loaders are registered before the bundle is loaded, and the player is set
    // up before the machine and the leaderboard factory receive it.
    SprintsUIFixture() {
        Core::Common::TimeMachine::SetTimelapse(0);
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
        Engine::UI::UISystem::Instance().Attach();
        auto& assets = Engine::Assets::AssetSystem::Instance();
        Engine::Host::RegisterDefaultLoaders(assets);
        std::string error;
        // A failed load is recorded with the loader's message and the constructor goes on, because
        // the fatal ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(assets.LoadBundle(
            (std::filesystem::path(Engine::Testing::SourceDir()) / "Content").string(), &error))
            << error;
        Core::Items::ItemTypes::Register();
        Core::Rewards::RewardTypes::Register();
        Core::UI::TooltipTemplates::Register();
        SprintsTemplates::Register();
        player->Set({.profileManager = profile});
        player->SetNickname("Me");
        machine->Set({player, nullptr, nullptr, nullptr});
        leaderboards->Set({player, nullptr, machine});
        // Binds the same player that the leaderboards use, so injected views and boards agree on
        // who is playing.
        container->Bind<Game::Player::PlayerManager>().FromInstance(player);
        tooltips = container->Resolve<Core::UI::TooltipController>();
        queue->Prepare();
        queue->Execute();
    }
    // Models are disposed first and get two frames to end their work while the templates,
    // interface and assets still exist. Taking those down earlier would leave running work without
    // them.
    ~SprintsUIFixture() {
        for (auto& model : made)
            if (!model->IsDisposed()) model->Dispose().Forget();
        loop.StepFrames(2);
        made.clear();
        SprintsTemplates::Unregister();
        Engine::UI::UISystem::Instance().Reset();
        Engine::Assets::AssetSystem::Instance().Reset();
        Engine::Device::Network::SetOverride(std::nullopt);
    }

    // The services must be set before Initialize. The model is also kept in made, so it stays
    // alive until the fixture ends it, even if the test drops its own pointer.
    std::shared_ptr<SprintsModel> Make(std::shared_ptr<SprintsConfig> config) {
        auto model = std::make_shared<SprintsModel>(
            config, std::make_shared<TournamentRecord>(Race, 1, TournamentRetention::KeepD30), nullptr);
        TournamentModel::Services services;
        services.Dispatcher = dispatcher;
        services.Checker = std::make_shared<Core::Requirements::RequirementChecker>();
        services.Analytics = std::make_shared<Core::Analytics::QAN>();
        services.Profile = profile;
        services.Leaderboards = leaderboards;
        services.Items = items;
        services.Windows = windows;
        model->Set(services);
        EXPECT_TRUE(model->Initialize());
        made.push_back(model);
        return model;
    }
    // Started, with its leaderboard replaced by these users and scores; "me" is the player.
    std::shared_ptr<SprintsModel> Racing(std::shared_ptr<SprintsConfig> config,
                                         const std::vector<std::pair<std::string, int>>& users) {
        auto model = Make(std::move(config));
        model->Initiate();
        model->Activate();
        // The leaderboard is not there at once after activation, and its contents can be replaced
        // only when it is.
        EXPECT_TRUE(loop.StepUntil([&] { return model->Leaderboard() != nullptr; }));
        auto leaderboard = model->Leaderboard();
        // Users and board scores are two stores keyed by the same id, so both are emptied and then
        // filled together. An entry {"me", 30} is stored under PlayerID() in both, while the user
        // record itself keeps "me".
        leaderboard->Users.clear();
        auto& board = (*leaderboard->Data)["board"];
        board.Scores().Clear();
        for (const auto& [id, score] : users) {
            const std::string user = Id(*model, id);
            leaderboard->Users[user] = Game::Leaderboards::User{id, "", ""};
            board.Scores().Add(user, score);
        }
        return model;
    }
    // Lets tests name the player without knowing the real id; other ids pass through unchanged.
    static std::string Id(const SprintsModel& model, const std::string& id) {
        return id == "me" ? model.PlayerID() : id;
    }
    // Changes a score on the live board, so the model must already have its leaderboard, as it
    // does after Racing.
    static void Score(SprintsModel& model, const std::string& id, int score) {
        model.Leaderboard()->GetBoard("board")->SetScore(Id(model, id), score);
    }
    // Returns the first view of the type that is active in the hierarchy, or null, so a view under
    // a hidden parent does not count as shown.
    template <class V>
    std::shared_ptr<V> Shown() {
        auto all = Views<V>();
        for (auto& view : all)
            if (view->GetGameObject()->ActiveInHierarchy()) return view;
        return nullptr;
    }

    // Declared ahead of the services below, so it is constructed before them, destroyed after
    // them, and can capture what they log in between.
    Engine::Log::LogCapture log;
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Game::Player::PlayerManager> player = std::make_shared<Game::Player::PlayerManager>();
    std::shared_ptr<Game::Leaderboards::LeaderboardMachine> machine =
        std::make_shared<Game::Leaderboards::LeaderboardMachine>();
    std::shared_ptr<Game::Leaderboards::LeaderboardFactory> leaderboards =
        std::make_shared<Game::Leaderboards::LeaderboardFactory>();
    // Empty until the constructor resolves it from the container, unlike the services above, which
    // exist from the start.
    std::shared_ptr<Core::UI::TooltipController> tooltips;
    std::vector<std::shared_ptr<SprintsModel>> made;
};

}  // namespace SprintsUITesting
