/*
 * Assembles a level scene's template and fills its container. Register reads the tuning if none
 * was given and stores a builder that creates the cameras and attaches one installer to the scene
 * context. When that installer runs, it binds the state's context and controller, then the
 * cameras, then the caller's additions and last the puzzle through InstallLevel. The tuning is
 * shared read-only by the scenes, while each scene gets its own objects and bindings.
 */
#include "Game/Core/CoreSceneTemplates.h"

#include <utility>

#include "Core/GameState/StateSceneContext.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Container/Container.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Game/Core/CoreGameplay.h"
#include "Game/Core/CoreHUDTemplates.h"
#include "Game/Core/CoreInstaller.h"
#include "Game/Core/ScreenCamera.h"
#include "Game/Interface/GameFlow/CameraId.h"
#include "Game/Quillon/Board/BoardPlayer.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/Bot/BotConfigs.h"
#include "Game/Quillon/QuillonInstaller.h"
#include "Game/Quillon/UI/Hud/QuillonTricks.h"
#include "Game/Quillon/UI/Settings/SettingsWindowTemplates.h"
#include "Game/Quillon/UI/WinLose/WinLoseBindings.h"
#include "Game/Quillon/View/Board/BoardTemplates.h"
#include "Game/Quillon/View/Board/BoardViewPresenter.h"
#include "Game/Quillon/View/Board/LevelBackground.h"
#include "Game/Quillon/View/Feedback/QuillonAudioInstaller.h"
#include "Game/Quillon/View/Feedback/QuillonAudioNotificationConfig.h"

namespace Game::LevelPlay {

namespace {

using Engine::Scene::GameObject;
using Game::Interface::GameFlow::CameraId;

// Bits 5 and 10 make the mask 32 + 1024 = 1056. The gameplay camera gets its complement and so
// draws every layer but these two.
constexpr int UILayerBits = (1 << 5) | (1 << 10);

std::shared_ptr<Engine::Render::Camera> AddCamera(const std::shared_ptr<GameObject>& parent, const char* name,
                                                  float depth, std::uint32_t mask) {
    auto object = GameObject::Create(name, parent);
    // Set back along z from the scene's origin.
    object->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    auto camera = object->AddComponent<Engine::Render::Camera>();
    camera->SetDepth(depth);
    camera->SetCullingMask(mask);
    camera->SetOrthographicSize(6.f);
    // The top of the background gradient; the lowest camera clears the frame with it.
    camera->SetBackgroundColor(Engine::Render::ColorFromHex("#2B2D6E"));
    return camera;
}

}  // namespace

std::shared_ptr<const CoreSceneTemplates::LevelSettings> CoreSceneTemplates::ReadLevelSettings() {
    auto read = std::make_shared<LevelSettings>();
    // The built-in configs are passed as the fallback, so an unreadable asset still leaves the
    // bots with tuning.
    read->botConfigs = Game::Quillon::BotConfigs::FromAsset(
        Game::Quillon::BotConfigs::Address, Game::Quillon::QuillonInstaller::DefaultBotConfigs());
    read->tricks = Game::Quillon::QuillonTricks::ReadConfig();
    using Game::Quillon::QuillonAudioNotificationConfig;
    // The fallback here is a null pointer, which InstallLevel hands on as it is.
    read->audioNotifications = Engine::Assets::ReadSettings(
        QuillonAudioNotificationConfig::Address, "[Audio]", true,
        std::shared_ptr<QuillonAudioNotificationConfig>(), [](const std::string& text) {
            return std::make_shared<QuillonAudioNotificationConfig>(
                Core::Json::Json::Deserialize<QuillonAudioNotificationConfig>(text));
        });
    return read;
}

void CoreSceneTemplates::InstallLevel(Engine::Container::Container& container,
                                      const LevelSettings& levelSettings) {
    // The settings have to be complete before they are moved into the installer below.
    Game::Quillon::QuillonInstaller::Settings settings;
    settings.botConfigs = levelSettings.botConfigs;
    settings.audioNotificationConfig = levelSettings.audioNotifications;
    settings.decorationRenderingConfig = Game::Quillon::BoardTemplates::DecorationRendering();
    // The coins picked up in a level pay out in the game's hard currency.
    if (auto items = container.TryResolve<::Core::Items::ItemConfig>()) settings.hardCurrency = items->Hard;
    Game::Quillon::QuillonInstaller quillon(std::move(settings));
    container.Install(quillon);
    Game::Quillon::QuillonTricks::Install(container, levelSettings.tricks);
    Game::Quillon::BindBoardView(container);
    Game::Quillon::BindWinLose(container);
    Game::Quillon::QuillonAudioInstaller audio;
    container.Install(audio);
    container.Bind<Game::Quillon::BoardPlayer>().AsSingle();
    // The rest of the game asks for the gameplay contract and gets a CoreGameplay wrapped around
    // the puzzle's manager from the same container.
    container.Bind<Game::Interface::GameFlow::IGameplayManager>()
        .FromFactory([](Engine::Container::Container& c) {
            return std::make_shared<CoreGameplay>(c.Resolve<Game::Quillon::QuillonGameplayManager>());
        })
        .AsSingle();
}

void CoreSceneTemplates::Register(Hooks hooks) {
    // This has to come before hooks is moved into the builder. Reading here and not in the builder
    // means entering a level does not read the files again, and a later change to them is seen
    // only by another Register without settings.
    if (!hooks.settings) hooks.settings = ReadLevelSettings();
    CoreHUDTemplates::Register();
    Game::Quillon::SettingsWindowTemplates::Register();
    Engine::Scene::TemplateRegistry::Instance().Register(Context, [hooks = std::move(hooks)] {
        auto root = GameObject::Create("CoreStateContext");
        auto gameplay = AddCamera(root, CameraId::GAMEPLAY, 0.f, ~static_cast<std::uint32_t>(UILayerBits));
        // The board tells the gameplay camera's background view the level's background.
        Game::Quillon::AddLevelBackground(gameplay->Owner().shared_from_this());
        // A higher depth than the gameplay camera's puts the interface on top. The empty culling
        // mask selects no layers for this camera.
        auto ui = AddCamera(root, CameraId::UI, 1.f, 0u);
        ui->Owner().AddComponent<ScreenCamera>();
        // The installer is kept by a component on the root, and the cameras hang under that same
        // root, so strong handles would form a cycle.
        std::weak_ptr<Engine::Render::Camera> weakGameplay = gameplay;
        std::weak_ptr<Engine::Render::Camera> weakUI = ui;
        // The installer takes its own copies of the hook and of the shared settings, so a scene
        // already built does not depend on the template staying registered.
        root->AddComponent<::Core::GameState::StateSceneContext>()->AddInstaller(
            [weakGameplay, weakUI, install = hooks.install,
             settings = hooks.settings](Engine::Container::Container& c) {
                CoreInstaller core;
                c.Install(core);
                // A camera that is already gone is simply not bound.
                if (auto camera = weakGameplay.lock())
                    c.Bind<Engine::Render::Camera>().WithId(CameraId::GAMEPLAY).FromInstance(camera);
                if (auto camera = weakUI.lock())
                    c.Bind<Engine::Render::Camera>().WithId(CameraId::UI).FromInstance(camera);
                // The order matters: the hook can use the context and cameras, and what it binds
                // is in place before the puzzle's bindings are made.
                if (install) install(c);
                InstallLevel(c, *settings);
            });
        // Called once the scene context and its installer are attached, so the hook receives a
        // complete root.
        if (hooks.addUI) hooks.addUI(root);
        return root;
    });
}

void CoreSceneTemplates::Unregister() {
    // Parts added to the HUD template are kept, since only ClearParts empties that list.
    Engine::Scene::TemplateRegistry::Instance().Unregister(Context);
    Engine::Scene::TemplateRegistry::Instance().Unregister(CoreHUDTemplates::Address);
}

}  // namespace Game::LevelPlay
