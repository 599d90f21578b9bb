/*
 * Builds a level scene the way the game does and checks what the installer puts into its
 * container. InstalledScene creates a project container, a child scene holding the level's state
 * and the installer's bindings, and takes them down again in its destructor. The tests then query
 * the scene for bindings, shared instances, cheats, interface-dependent controllers and optional
 * configs. Part of the state is static (the installer's registration, the seed preset and the
 * decoration rendering config), so scenes that must not influence each other are made one after
 * another, and tests put back what they changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Apps/LevelSession/LevelSessionEnd.h"
#include "Core/Admin/Button.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Core/UI/UIInstaller.h"
#include "Engine/Container/Container.h"
#include "Game/Interface/GameFlow/GameParams.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/GameFlow/Testing/RecordingGateway.h"
#include "Game/Interface/Progression/Testing/ProgressionStub.h"
#include "Game/Interface/Quillon/CoreStateContext.h"
#include "Game/Interface/Quillon/IGoalsManager.h"
#include "Game/Interface/Quillon/IQuillonTimeManager.h"
#include "Game/Interface/Quillon/IStateResourceLoader.h"
#include "Game/Quillon/Config/GameContinueConfig.h"
#include "Game/Quillon/Config/QuillonMechanicConfig.h"
#include "Game/Quillon/Data/PellmarkCoreResourceLoader.h"
#include "Game/Quillon/Goals/GoalControllerFactory.h"
#include "Game/Quillon/Goals/GoalsCheatsProvider.h"
#include "Game/Quillon/Goals/GoalsConfig.h"
#include "Game/Quillon/Goals/GoalsManager.h"
#include "Game/Quillon/Hints/CoreTutorialHintController.h"
#include "Game/Quillon/Hints/TrickHintController.h"
#include "Game/Quillon/Hints/TutorialTextHintController.h"
#include "Game/Quillon/Manager/MovingMechanicsManager.h"
#include "Game/Quillon/Manager/QuillonCheatsProvider.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Manager/QuillonTimeManager.h"
#include "Game/Quillon/Mechanics/AdFieldSlower/AdFieldSlowerMechanicController.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicController.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanicController.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerController.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerLevelController.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanicController.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorBotController.h"
#include "Game/Quillon/Mechanics/Competitor/CompetitorSpawnerController.h"
#include "Game/Quillon/Mechanics/Durable/DurableMechanicHitController.h"
#include "Game/Quillon/Mechanics/Hatch/HatchSpawnerController.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoBotController.h"
#include "Game/Quillon/Mechanics/Mosquito/MosquitoSpawnerController.h"
#include "Game/Quillon/Mechanics/Paint/PaintLevelController.h"
#include "Game/Quillon/Mechanics/Paint/PaintMechanicController.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanicController.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicController.h"
#include "Game/Quillon/Mechanics/PreSpawner/PreSpawnerMechanicController.h"
#include "Game/Quillon/Mechanics/SpeedUp/SpeedUpMechanicController.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerBotController.h"
#include "Game/Quillon/Mechanics/Sprinkler/SprinklerSpawnerController.h"
#include "Game/Quillon/Mechanics/StopBlockers/StopBlockersMechanicController.h"
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanicController.h"
#include "Game/Quillon/Mechanics/Tank/TankBotController.h"
#include "Game/Quillon/QuillonInstaller.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/Tests/LevelSessionFixtures.h"
#include "Game/Quillon/UI/Notices/EncouragingMessagesConfig.h"
#include "Game/Quillon/UI/Notices/EncouragingNoticeController.h"
#include "Game/Quillon/UI/Notices/LevelTutorialNoticeController.h"
#include "Game/Quillon/View/Feedback/QuillonAudioNotificationConfig.h"
#include "Game/Quillon/View/Mechanics/DecorationRenderingConfig.h"
#include "Game/Quillon/View/Mechanics/RenderingConfigPack.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutManager.h"

namespace {

using namespace Game::Quillon;
using Engine::Container::Container;

// An empty config whose only use is its type: it shows under which class the installer binds an
// entry of mechanicConfigs.
class SweeperConfig final : public QuillonMechanicConfig {};

// One installed level, ready once the constructor returns. The constructor's order matters:
// project services first, then the level state, then registration and installation, and
// ResolveRoots last, when the bindings that the roots may ask for are in place.
struct InstalledScene {
    // withInterface: the project binds the UI services, as the game does; bindProject adds the
    // project's services before the scene is made; withCheats: the admin build's cheats.
    explicit InstalledScene(QuillonInstaller::Settings settings = {}, bool withInterface = false,
                            const std::function<void(Container&)>& bindProject = nullptr,
                            bool withCheats = false) {
        // Runs before the interface is installed and before the child container exists, so
        // services bound here are already in the project when the scene's roots are resolved.
        if (bindProject) bindProject(*app.project);
        if (withInterface) {
            app.project->Install<Core::UI::UIInstaller>();
            // Resolved on the project separately, before the scene is created; the scene's own
            // ResolveRoots call comes at the end of the constructor.
            app.project->ResolveRoots();
        }
        auto params = std::make_shared<Game::Interface::GameFlow::GameParams>("main", 0, "test");
        auto state = std::make_shared<Game::Interface::Quillon::CoreStateContext>(
            std::make_shared<Game::Interface::GameFlow::CoreStateParams>(params));
        // The state gets its level data before it is bound and before anything is resolved, so a
        // service made with the scene finds a complete level.
        state->SetContextData(
            std::make_shared<QuillonCoreContextData>(params, Testing::RectangleLevel(0, 0, 2, 2), "Level_1"));
        scene = app.project->CreateChild("Level");
        scene->Bind<Game::Interface::Quillon::CoreStateContext>().FromInstance(state);
        // The fixture supplies the win and lose manager itself, next to the state, before the
        // installer runs.
        scene->Bind<Game::Interface::Quillon::IGameplayWinLoseManager>().FromInstance(
            std::make_shared<LevelSessionEnd>());
        // The process-wide part, as the game's composition registers it before its levels.
        QuillonInstaller::Register(settings);
        // Must come before ResolveRoots, like the other bindings, and must stay optional:
        // CheatProvidersOnlyWhenBound relies on a scene without this call having no cheat
        // providers.
        if (withCheats) QuillonInstaller::BindCheats(*scene);
        // Settings are moved only here, after Register has used them; moving them earlier would
        // hand Register an emptied object.
        QuillonInstaller installer(std::move(settings));
        scene->Install(installer);
        scene->ResolveRoots();
    }
    // The scene is torn down while the process-wide registration still stands, and only then is
    // that registration withdrawn, the reverse of the constructor's order.
    ~InstalledScene() {
        scene->Teardown();
        QuillonInstaller::Unregister();
    }

    // Declared before the scene, so it is destroyed after it: members go in reverse order, and the
    // project containers outlive the fixture's hold on their child.
    Testing::AppContainers app;
    std::shared_ptr<Container> scene;
};

TEST(QuillonInstallerTest, BindsEveryLevelServiceAndController) {
    InstalledScene level;
    // Each type is paired with its name so that a failed check prints a readable name. A service
    // newly bound by the installer needs a row here to be covered.
    const std::vector<std::pair<const std::type_info*, const char*>> rows = {
        {&typeid(PlayerMechanicController), "PlayerMechanicController"},
        {&typeid(CompetitorBotController), "CompetitorBotController"},
        {&typeid(CompetitorSpawnerController), "CompetitorSpawnerController"},
        {&typeid(MosquitoBotController), "MosquitoBotController"},
        {&typeid(MosquitoSpawnerController), "MosquitoSpawnerController"},
        {&typeid(TankBotController), "TankBotController"},
        {&typeid(SprinklerBotController), "SprinklerBotController"},
        {&typeid(SprinklerSpawnerController), "SprinklerSpawnerController"},
        {&typeid(SpeedUpMechanicController), "SpeedUpMechanicController"},
        {&typeid(PaintBucketMechanicController), "PaintBucketMechanicController"},
        {&typeid(PaintMechanicController), "PaintMechanicController"},
        {&typeid(HatchSpawnerController), "HatchSpawnerController"},
        {&typeid(StopBlockersMechanicController), "StopBlockersMechanicController"},
        {&typeid(CherryMechanicController), "CherryMechanicController"},
        {&typeid(CherrySpawnerController), "CherrySpawnerController"},
        {&typeid(PreSpawnerMechanicController), "PreSpawnerMechanicController"},
        {&typeid(CoinMechanicController), "CoinMechanicController"},
        {&typeid(StopBotMechanicController), "StopBotMechanicController"},
        {&typeid(AdFieldSlowerMechanicController), "AdFieldSlowerMechanicController"},
        {&typeid(AdPlaceLockMechanicController), "AdPlaceLockMechanicController"},
        {&typeid(DurableMechanicHitController), "DurableMechanicHitController"},
        {&typeid(ICoreRewardProvider), "ICoreRewardProvider"},
        {&typeid(PellmarkCoreResourceLoader), "PellmarkCoreResourceLoader"},
        {&typeid(Game::Interface::Quillon::ICoreStateResourceLoader), "ICoreStateResourceLoader"},
        {&typeid(QuillonGameContext), "QuillonGameContext"},
        {&typeid(QuillonGameplayManager), "QuillonGameplayManager"},
        {&typeid(WorldLayoutManager), "WorldLayoutManager"},
        {&typeid(GoalControllerFactory), "GoalControllerFactory"},
        {&typeid(GoalsManager), "GoalsManager"},
        {&typeid(Game::Interface::Quillon::IGoalsManager), "IGoalsManager"},
        {&typeid(QuillonTimeManager), "QuillonTimeManager"},
        {&typeid(Game::Interface::Quillon::IQuillonTimeManager), "IQuillonTimeManager"},
        {&typeid(MovingMechanicsManager), "MovingMechanicsManager"},
        {&typeid(GoalsConfig), "GoalsConfig"},
        {&typeid(EncouragingMessagesConfig), "EncouragingMessagesConfig"},
        {&typeid(CherrySpawnerLevelController), "CherrySpawnerLevelController"},
        {&typeid(PaintLevelController), "PaintLevelController"},
    };
    // Asks by runtime type and only whether a binding exists; it does not create the service. The
    // expectations after the loop resolve real instances.
    for (const auto& [type, name] : rows) EXPECT_TRUE(level.scene->HasBinding(*type)) << name;
    // The eager services are made with the scene; the gameplay manager is its level's one.
    EXPECT_NE(level.scene->Resolve<QuillonGameplayManager>(), nullptr);
    // Compares pointers, so it fails if the interface and the class were bound to two separate
    // goal managers, even equal ones.
    EXPECT_EQ(level.scene->Resolve<Game::Interface::Quillon::IGoalsManager>(),
              std::static_pointer_cast<Game::Interface::Quillon::IGoalsManager>(
                  level.scene->Resolve<GoalsManager>()));
}

// The installer binds no cheats of its own; the admin phase of the game's composition asks.
TEST(QuillonInstallerTest, CheatProvidersOnlyWhenBound) {
    // Each pass builds its own scene and destroys it at the end of the body, so the first
    // registration is withdrawn before the second one is made.
    for (bool cheats : {false, true}) {
        InstalledScene level({}, false, nullptr, cheats);
        EXPECT_EQ(level.scene->HasBinding<QuillonCheatsProvider>(), cheats);
        EXPECT_EQ(level.scene->HasBinding<GoalsCheatsProvider>(), cheats);
        // With cheats bound, both providers must also be reachable through the common interface,
        // hence 2; without them the list must be empty rather than an error.
        EXPECT_EQ(level.scene->ResolveAll<Core::Admin::ICheatProvider>().size(), cheats ? 2u : 0u);
    }
}

// The level's restart cheats enter the player's current level again through the game's states.
TEST(QuillonInstallerTest, TheRestartCheatsEnterTheCurrentLevelAgain) {
    // Both doubles are kept here as well as bound in the project, so the test can read what the
    // buttons did to the gateway. Group "base" and level 3 are the values expected back in the
    // entered parameters.
    auto gateway = std::make_shared<Game::Interface::GameFlow::Testing::RecordingGateway>();
    auto progression = std::make_shared<Game::Interface::Progression::Testing::ProgressionStub>();
    progression->Group = "base";
    progression->GroupLevel = 3;
    InstalledScene level(
        {}, false,
        [&](Container& project) {
            project.Bind<Game::Interface::GameFlow::IGameStateGateway>().FromInstance(gateway);
            project.Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(progression);
        },
        true);
    // Takes the buttons of the provider's first group. They are found by position, 0 and 29, so
    // inserting or removing a cheat before them shifts the indices; at() throws if the list is
    // shorter.
    const auto items = level.scene->Resolve<QuillonCheatsProvider>()->Cheats().front().Cheats();
    const auto restart = std::dynamic_pointer_cast<Core::Admin::Button>(items.at(0));
    const auto resetSeed = std::dynamic_pointer_cast<Core::Admin::Button>(items.at(29));
    // A failed cast or a moved button stops the test here, before a wrong cheat is executed.
    ASSERT_TRUE(restart && restart->Label() == "RestartLevel");
    ASSERT_TRUE(resetSeed && resetSeed->Label() == "Reset Seed");
    restart->Execute(Core::Admin::CheatData{});
    // The preset is given a value first, so that finding it empty afterwards proves the button
    // cleared it and it was not merely unset from the start.
    QuillonGameContext::SeedPreset = 4;
    resetSeed->Execute(Core::Admin::CheatData{});
    EXPECT_FALSE(QuillonGameContext::SeedPreset.has_value());
    // SeedPreset is static and outlives this scene; clearing it again keeps a failed expectation
    // above from leaking the seed 4 into later tests.
    QuillonGameContext::SeedPreset.reset();
    // Two presses must give two entries, one from each button. The assertion stops the test on
    // another count, since the loop below would pass without checking anything on an empty list.
    ASSERT_EQ(gateway->Entered().size(), 2u);
    for (const auto& entered : gateway->Entered()) {
        EXPECT_EQ(entered->LevelGroupId, "base");
        EXPECT_EQ(entered->LevelId, 3);
        EXPECT_EQ(entered->Source, "admin");
    }
}

// Tells whether C is bound and the very same instance is also among the scene's game state
// containers. A class bound only under its own type, or registered as a second instance, gives
// false.
template <class C>
bool BoundAsGameStateContainer(Container& scene) {
    // Checked first so that an unbound C answers false without being resolved.
    if (!scene.HasBinding<C>()) return false;
    const auto all = scene.ResolveAll<Core::Interface::GameState::IGameStateContainer>();
    const auto own =
        std::static_pointer_cast<Core::Interface::GameState::IGameStateContainer>(scene.Resolve<C>());
    // The search compares pointers of the interface type, which is why the resolved object is cast
    // to it first.
    return std::find(all.begin(), all.end(), own) != all.end();
}

// Runs the same checks with and without UI services in the project; the expected answer is the
// flag itself, so a controller bound without an interface fails as much as one missing with it.
TEST(QuillonInstallerTest, BindsTheHintNoticeControllersOnlyWhereTheLevelHasAnInterface) {
    for (bool withInterface : {false, true}) {
        InstalledScene level({}, withInterface);
        EXPECT_EQ(BoundAsGameStateContainer<TrickHintController>(*level.scene), withInterface);
        EXPECT_EQ(BoundAsGameStateContainer<LevelTutorialNoticeController>(*level.scene), withInterface);
        EXPECT_EQ(BoundAsGameStateContainer<CoreTutorialHintController>(*level.scene), withInterface);
        EXPECT_EQ(BoundAsGameStateContainer<TutorialTextHintController>(*level.scene), withInterface);
        EXPECT_EQ(BoundAsGameStateContainer<EncouragingNoticeController>(*level.scene), withInterface);
    }
}

// The inner block ends the scene without options, registration included, before the configured one
// is installed.
TEST(QuillonInstallerTest, OptionalConfigurationIsBoundOnlyWhenGiven) {
    {
        InstalledScene level;
        EXPECT_FALSE(level.scene->HasBinding<QuillonAudioNotificationConfig>());
        EXPECT_FALSE(level.scene->HasBinding<GameContinueConfig>());
        EXPECT_FALSE(level.scene->HasBinding<SweeperConfig>());
        // Reads static state, so it also fails if an earlier test left a rendering config behind.
        EXPECT_EQ(RenderingConfigPack::GetDecorationRenderingConfig(), nullptr);
    }
    QuillonInstaller::Settings settings;
    settings.audioNotificationConfig = std::make_shared<QuillonAudioNotificationConfig>();
    auto sweeper = std::make_shared<SweeperConfig>();
    settings.mechanicConfigs = {sweeper};
    settings.decorationRenderingConfig = std::make_shared<DecorationRenderingConfig>();
    // Passed by copy, so settings still holds its pointers for the comparisons below although the
    // fixture moves its own copy.
    InstalledScene level(settings);
    EXPECT_TRUE(level.scene->HasBinding<QuillonAudioNotificationConfig>());
    // Under its own class, not the base.
    EXPECT_EQ(level.scene->Resolve<SweeperConfig>(), sweeper);
    EXPECT_FALSE(level.scene->HasBinding<QuillonMechanicConfig>());
    EXPECT_EQ(RenderingConfigPack::GetDecorationRenderingConfig(), settings.decorationRenderingConfig);
    // Set back to null by hand, because the pack is static and the check at the top of this test
    // expects no config.
    RenderingConfigPack::SetDecorationRenderingConfig(nullptr);
}

}  // namespace
