#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Container/Container.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Elements/Panel.h"
#include "Engine/UI/Elements/StyleSheet.h"
#include "Game/Core/CoreSceneTemplates.h"
#include "Game/CoreKernel/EditorState/State/LevelEditorState.h"
#include "Game/CoreKernel/EditorState/UndoManager.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkitSource.h"
#include "Game/CoreKernel/LevelToolkit/ServerRecords.h"
#include "Game/Quillon/LevelEditor/Configs/LevelEditorViewConfig.h"
#include "Game/Quillon/LevelEditor/Editing/LevelEditorManager.h"
#include "Game/Quillon/LevelEditor/State/EditorStateInstaller.h"

namespace Apps::Game::Composition::Testing {

// The editor state's board editor in a scope of the composed game, made from the shipped
// settings by its installers, against the level server at `levelsUrl`, on a panel with the
// editor's style sheet. The test creates its panels (CreatePanels on `panel`), so that it
// may fill the server first.
struct ComposedEditor {
    class Address final : public ::Game::CoreKernel::LevelToolkit::Server::ILevelsServerProvider {
    public:
        explicit Address(std::string url) : _url(std::move(url)) {}
        const std::string& LevelsServerUrl() const override { return _url; }

    private:
        std::string _url;
    };

    ComposedEditor(ComposedGame& composed, const std::string& levelsUrl) {
        namespace Kernel = ::Game::CoreKernel;
        namespace Editor = ::Game::Quillon::LevelEditor;
        scope = composed.game->Project()->CreateChild("EditorBoard");
        scope->Bind<Kernel::LevelToolkit::Server::ILevelsServerProvider>().FromInstance(
            std::make_shared<Address>(levelsUrl));
        scope->Bind<Kernel::LevelToolkit::LevelToolkitSource>().AsSingle();
        source = scope->Resolve<Kernel::LevelToolkit::LevelToolkitSource>();
        scope->Bind<::Game::LevelEditor::ILevelSource>().FromInstance(source);
        scope->Bind<Kernel::EditorState::UndoManager, ::Game::LevelEditor::IUndoManager>()
            .To<Kernel::EditorState::UndoManager>()
            .AsSingle();
        stateContext = std::make_shared<Kernel::EditorState::LevelEditorStateContext>(nullptr);
        scope->Bind<Kernel::EditorState::LevelEditorStateContext>().FromInstance(stateContext);
        cameraObject = Engine::Scene::GameObject::Create("CameraGameplay");
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        scope->Bind<Engine::Render::Camera>().WithId("CameraGameplay").FromInstance(camera);
        settings = Editor::EditorStateSettingsInstaller::Read(
            ::Game::LevelPlay::CoreSceneTemplates::ReadLevelSettings()->tricks);
        scope->Install(*settings);
        Editor::EditorStateInstaller services;
        scope->Install(services);
        scope->ResolveRoots();
        manager = scope->Resolve<Editor::LevelEditorManager>();
        panel.SetSize({1080.f, 1920.f});
        // The editor's shipped style sheet, as the editor state's document has it.
        Engine::Assets::ResourceLocation sheet;
        if (Engine::Assets::AssetSystem::Instance().Locate(
                Kernel::EditorState::LevelEditorHUD::StyleSheetAddress, "stylesheet", sheet))
            panel.SetStyleSheet(Engine::UI::Elements::StyleSheet::LoadFile(sheet.internalId));
    }
    ~ComposedEditor() {
        manager.reset();
        scope->Teardown();
        Engine::Input::Input::Instance().Reset();
    }
    ComposedEditor(const ComposedEditor&) = delete;
    ComposedEditor& operator=(const ComposedEditor&) = delete;

    // A press and release at the element's centre, as laid out now (an edit since the last
    // layout may have moved it).
    void Click(Engine::UI::Elements::VisualElement& element) {
        panel.Layout();
        const auto center = element.WorldBound().Center();
        panel.PointerDown(0, 0, center);
        panel.PointerUp(0, 0, center);
    }

    std::shared_ptr<Engine::Container::Container> scope;
    std::shared_ptr<::Game::CoreKernel::LevelToolkit::LevelToolkitSource> source;
    std::shared_ptr<::Game::CoreKernel::EditorState::LevelEditorStateContext> stateContext;
    std::shared_ptr<Engine::Scene::GameObject> cameraObject;
    std::shared_ptr<Engine::Render::Camera> camera;
    std::shared_ptr<::Game::Quillon::LevelEditor::EditorStateSettingsInstaller> settings;
    std::shared_ptr<::Game::Quillon::LevelEditor::LevelEditorManager> manager;
    Engine::UI::Elements::Panel panel;
};

}  // namespace Apps::Game::Composition::Testing
