#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Engine/Host/EngineHost.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Elements/StyleSheet.h"
#include "Engine/UI/Elements/UIDocument.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Quillon/LevelEditor/Tests/EditingFixture.h"

namespace Game::Quillon::LevelEditor::Testing {

// The editor's panels on the kit's style sheet in a hidden window, over a 7 × 7 field of
// cells, for tests that read the drawn frame.
struct DrawnEditor {
    // With a view config given, that one instead of the small one.
    explicit DrawnEditor(std::shared_ptr<LevelEditorViewConfig> config = nullptr)
        : board(std::move(config)) {}

    // Runs first: the board's panels register with a fresh event system.
    struct FreshEvents {
        FreshEvents() { Engine::UI::EventSystem::Current().Reset(); }
    } fresh;

    // False when no window could be made.
    bool Open() {
        host = Engine::Testing::CreateHiddenHost();
        if (host->Headless()) return false;
        board.cameraObject->SetTag("MainCamera");
        board.Start();
        document = Engine::UI::Elements::UIDocument::Create("LevelEditor", 10);
        document->SetStyleSheet(Engine::UI::Elements::StyleSheet::LoadFile(
            std::string(GAME_SOURCE_DIR) + "/Content/UISolution/WindowKit.uss"));
        board.manager->CreatePanels(document->GetPanel().Root());
        for (int x = -3; x <= 3; ++x)
            for (int y = -3; y <= 3; ++y) board.modelEditor->GetOrCreateCell({x, y});
        return true;
    }
    // Panel units to window pixels.
    float Scale() const { return 540.f / document->GetPanel().Size().x; }

    EditingBoard board;
    std::unique_ptr<Engine::Host::EngineHost> host;
    std::shared_ptr<Engine::UI::Elements::UIDocument> document;
};

}  // namespace Game::Quillon::LevelEditor::Testing
