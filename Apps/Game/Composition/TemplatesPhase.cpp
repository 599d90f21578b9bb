#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "Apps/Game/Composition/CompositionPhases.h"
#include "Apps/Game/Composition/RegistrationScope.h"
#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Items/Fly/ItemsFlyInstaller.h"
#include "Core/Items/UI/ItemsUITemplates.h"
#include "Core/Requirements/RequirementSceneInstaller.h"
#include "Core/UI/Base/UICanvas.h"
#include "Core/UI/Base/UIPool.h"
#include "Core/UI/Hud/HUDTemplates.h"
#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/Layout/LayoutTemplates.h"
#include "Core/UI/Notices/NoticeTemplates.h"
#include "Core/UI/Tooltips/TooltipTemplates.h"
#include "Core/UI/Windows/AlertTemplates.h"
#include "Core/UI/Windows/TimeoutScreenTemplates.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/UI/Canvas.h"
#include "Game/Advert/AdvertOverlay.h"
#include "Game/Advisor/AdvisorInstaller.h"
#include "Game/App/GameInstaller.h"
#include "Game/Battlepass/UI/BattlepassTemplates.h"
#include "Game/Core/CoreHUDTemplates.h"
#include "Game/Core/CoreSceneTemplates.h"
#include "Game/CoreKernel/EditorState/State/LevelEditorState.h"
#include "Game/CoreKernel/Tricks/TrickButton.h"
#include "Game/CoreKernel/Tricks/TricksTemplates.h"
#include "Game/Empty/EmptyState.h"
#include "Game/Interface/Quillon/IStateResourceLoader.h"
#include "Game/Leaderboards/View/LeaderboardViewTemplates.h"
#include "Game/Meta/MetaStateTemplates.h"
#include "Game/Player/UI/PlayerTemplates.h"
#include "Game/Quillon/Data/QuillonMetaResourceLoader.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockPresentationInstaller.h"
#include "Game/Quillon/LevelEditor/State/EditorStateInstaller.h"
#include "Game/Quillon/Tutorials/LevelTutorialsInstaller.h"
#include "Game/Quillon/UI/Hud/GoalViewTemplates.h"
#include "Game/Quillon/UI/Hud/LevelHudViews.h"
#include "Game/Quillon/UI/Hud/QuillonTrickButton.h"
#include "Game/Quillon/UI/Notices/GoalsPopupNotices.h"
#include "Game/Quillon/UI/Notices/GoalsPopupTemplates.h"
#include "Game/Quillon/UI/Notices/LevelStartNotices.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreenTemplates.h"
#include "Game/Tournaments/Leagues/UI/LeaguesViewTemplates.h"
#include "Game/Tournaments/Leagues/UI/LeaguesWindowTemplates.h"
#include "Game/Tournaments/Sprints/UI/SprintsTemplates.h"
#include "Game/Tournaments/UI/TournamentScreenTemplates.h"
#include "Game/Tutorial/TutorialsConfig.h"
#include "Game/Winstreak/UI/WinstreakTemplates.h"

namespace Apps::Game::Composition::Phases {

using Engine::Scene::GameObject;

namespace {

// The state's view pool with a canvas per UI layer, on the scene-context object that the
// state injects.
void AddUIPool(const std::shared_ptr<GameObject>& root) {
    auto ui = GameObject::CreateUI("UI", root);
    std::vector<std::shared_ptr<Core::UI::UICanvas>> canvases;
    for (auto [name, layer, order] :
         {std::tuple{"UICanvas", Core::Interface::UI::UILayer::UI, 10},
          std::tuple{"OverlayCanvas", Core::Interface::UI::UILayer::Overlay, 20}}) {
        auto object = GameObject::CreateUI(name, ui);
        object->SetLayer(static_cast<int>(layer));
        auto canvas = object->AddComponent<Engine::UI::Canvas>();
        canvas->SetSortingOrder(order);
        object->AddComponent<Engine::UI::CanvasScaler>()->SetReferenceResolution({1080.f, 1920.f});
        canvases.push_back(object->AddComponent<Core::UI::UICanvas>());
    }
    ui->AddComponent<Core::UI::UIPool>()->SetCanvases(std::move(canvases));
}

// The game's side of the level scene, before the puzzle's own bindings: the level's notices
// (the goals popup over the countdown and text notices), pointers, the unlock presentation,
// the item flights of its HUD, the level's tutorials and, in admin builds, its cheats.
void InstallLevelScene(Engine::Container::Container& c,
                       const std::shared_ptr<::Game::Tutorial::TutorialsConfig>& levelTutorials, bool admin) {
    c.Install<Core::Requirements::RequirementSceneInstaller>();
    c.Bind<::Game::Quillon::ILevelNotices>()
        .FromFactory([](Engine::Container::Container& scene) {
            auto notices = std::make_shared<::Game::Quillon::LevelStartNotices>();
            scene.Inject(notices);
            return std::make_shared<::Game::Quillon::GoalsPopupNotices>(
                notices, scene.TryResolve<Core::UI::WindowManager>());
        })
        .AsSingle();
    // A playing full-screen ad stands over the tutorials' pointers and hints, as a window does.
    std::weak_ptr<Engine::Sdk::AdMediation> mediation = c.TryResolve<Engine::Sdk::AdMediation>();
    ::Game::Advisor::AdvisorInstaller advisors({[mediation] {
        auto held = mediation.lock();
        return held && held->IsShowing();
    }});
    c.Install(advisors);
    ::Game::Quillon::FeatureUnlock::BindFeatureUnlockPresentation(c);
    Core::Items::Fly::ItemsFlyInstaller flights(Core::Items::Fly::ItemsFlyInstaller::DefaultProjectiles());
    c.Install(flights);
    // The level's tutorials (the level-play state says whether they may run).
    ::Game::Quillon::Tutorials::LevelTutorialsInstaller tutorials(levelTutorials);
    c.Install(tutorials);
    if (admin) BindLevelCheats(c);
}

// The level HUD's own views: the timer and the goals panel under its top bar, the boosters
// panel on its bottom bar.
void AddLevelHudParts(const ::Game::LevelPlay::CoreHUDSlots& slots) {
    ::Game::Quillon::AddLevelHudViews(slots.Root);
    if (!slots.BottomBar) return;
    slots.BottomBar->AddComponent<Core::UI::Anchor>()->SetId("tricks_panel");
    Engine::Scene::TemplateRegistry::Instance().Instantiate(
        ::Game::CoreKernel::Tricks::TricksTemplates::PanelAddress, slots.BottomBar);
}

// The level scene with its view pool; every state's container gets the requirement checkers
// of its scene. The level's own views (start notices, timer, goals panel) bind in the same
// hook, and add their HUD parts through CoreHUDTemplates::AddPart. The level's bots and
// boosters tuning is read once here, not at every level entry.
void RegisterLevel(const Registered& registered, bool admin,
                   std::shared_ptr<const ::Game::LevelPlay::CoreSceneTemplates::LevelSettings> settings) {
    ::Game::LevelPlay::CoreSceneTemplates::Register(
        {&AddUIPool,
         [tutorials = registered.levelTutorials, admin](Engine::Container::Container& c) {
             InstallLevelScene(c, tutorials, admin);
         },
         std::move(settings)});
    ::Game::LevelPlay::CoreHUDTemplates::ClearParts();
    ::Game::LevelPlay::CoreHUDTemplates::AddPart(&AddLevelHudParts);
    // The level's goal views and notices, which the goals popup's templates name too.
    ::Game::Quillon::RegisterLevelHudTemplates();
    ::Game::Quillon::GoalsPopupTemplates::Register(
        Core::Common::TemplateReference(::Game::Quillon::GoalViewTemplates::GoalFillItemView),
        Core::Common::TemplateReference(::Game::Quillon::GoalViewTemplates::GoalItemView));
    ::Game::CoreKernel::Tricks::TricksTemplates::Register(
        [](const std::shared_ptr<GameObject>& object)
            -> std::shared_ptr<::Game::CoreKernel::Tricks::TrickButton> {
            return object->AddComponent<::Game::Quillon::QuillonTrickButton>();
        });
}

// The home state's scene context: the map and its HUD, the home resources, item flights.
void RegisterHome() {
    ::Game::Meta::MetaStateTemplates::Register();
    Engine::Scene::TemplateRegistry::Instance().Register(::Game::App::GameInstaller::MetaContext, [] {
        auto root = ::Game::Meta::MetaStateTemplates::BuildContext([](Engine::Container::Container& c) {
            c.Install<Core::Requirements::RequirementSceneInstaller>();
            c.Bind<::Game::Interface::Quillon::IMetaStateResourceLoader>()
                .To<::Game::Quillon::QuillonMetaResourceLoader>()
                .AsSingle();
            Core::Items::Fly::ItemsFlyInstaller flights(
                Core::Items::Fly::ItemsFlyInstaller::DefaultProjectiles());
            c.Install(flights);
        });
        AddUIPool(root);
        return root;
    });
}

// The views every state shares: alerts, notices, tooltips, the HUD, the player and items.
void RegisterSharedViews() {
    ::Game::Advert::AdvertOverlay::RegisterTemplate();
    Core::UI::AlertTemplates::Register();
    Core::UI::NoticeTemplates::Register();
    Core::UI::TimeoutScreenTemplates::Register();
    Core::UI::TooltipTemplates::Register();
    Core::UI::HUDTemplates::Register();
    Core::UI::LayoutTemplates::Register();
    ::Game::Player::UI::PlayerTemplates::Register();
    Core::Items::UI::ItemsUITemplates::Register();
    ::Game::Winstreak::WinstreakTemplates::Register();
    ::Game::Leaderboards::LeaderboardViewTemplates::Register();
    ::Game::Battlepass::BattlepassTemplates::Register();
    ::Game::Tournaments::TournamentScreenTemplates::Register();
    ::Game::Tournaments::Leagues::LeaguesViewTemplates::Register();
    ::Game::Tournaments::Leagues::LeaguesWindowTemplates::Register();
    ::Game::Tournaments::Sprints::SprintsTemplates::Register();
    ::Game::Tournaments::Leagues::LeaguesScreenTemplates::Register();
}

}  // namespace

void RegisterTemplates(RegistrationScope& scope, const Registered& registered, bool admin) {
    // One copy of the level's tuning for the level scenes and the editor's board.
    auto levelSettings = ::Game::LevelPlay::CoreSceneTemplates::ReadLevelSettings();
    scope.Templates([&] { RegisterLevel(registered, admin, levelSettings); },
                    &::Game::LevelPlay::CoreHUDTemplates::ClearParts);
    scope.Templates(&RegisterHome);
    scope.Templates([] { ::Game::Empty::EmptyState::RegisterTemplates(&AddUIPool); });
    // The level editor and its HUD are admin tools; a player's way there leads home.
    if (admin)
        scope.Templates([levelSettings] {
            auto board =
                ::Game::Quillon::LevelEditor::EditorStateSettingsInstaller::Read(levelSettings->tricks);
            ::Game::CoreKernel::EditorState::LevelEditorState::RegisterTemplates(
                [board](const std::shared_ptr<GameObject>& root) {
                    AddUIPool(root);
                    ::Game::Quillon::LevelEditor::EditorStateScene::Add(root, board);
                });
        });
    scope.Templates(&RegisterSharedViews);
}

}  // namespace Apps::Game::Composition::Phases
