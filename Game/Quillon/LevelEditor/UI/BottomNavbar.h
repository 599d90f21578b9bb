#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/UI/Elements/Collections.h"
#include "Engine/UI/Elements/Controls.h"
#include "Game/Interface/LevelEditor/ILevelEditorLocal.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationType.h"

namespace Game::Quillon {
class DecorationRenderingConfig;
}

namespace Game::Quillon::LevelEditor {
class EditorInputController;
class IMechanicEditor;
class LevelEditorManager;
class LevelEditorViewConfig;
class PaintManager;
}  // namespace Game::Quillon::LevelEditor

namespace Game::Quillon::LevelEditor::UI {

// The editor's bottom bar: the paint tool's modes (each button toggles its mode), the
// mechanics and wall decorations the brush places, and the play test. The marks follow the
// paint tool's mode changes only.
class BottomNavbar final : public Game::LevelEditor::ILevelEditorPanel,
                           public Engine::Container::IInjectable {
public:
    using Button = Engine::UI::Elements::Button;

    explicit BottomNavbar(const std::shared_ptr<Engine::UI::Elements::VisualElement>& root);
    ~BottomNavbar() override;

    // Adds the mechanic and wall buttons and the hotkeys 1 to 4.
    void Inject(Engine::Container::Injector& injector) override;

    void OnBrushClick();
    void OnEraserClick();
    // No action yet: the button and key 3 are placeholders.
    void OnBlocksClick() {}
    void OnShopClick();
    void OnMarkerClick();
    void PlayClicked();
    void OnSelectMechanic(const std::type_info& mechanicType);
    void OnSelectDecoration(DecorationType decorationType);
    void UpdateButtons();

    // Tool buttons under their icon class.
    const std::map<std::string, std::shared_ptr<Button>>& Buttons() const { return _buttons; }
    const std::vector<std::pair<const std::type_info*, std::shared_ptr<Button>>>& Mechanics() const {
        return _mechanics;
    }
    const std::vector<std::pair<DecorationType, std::shared_ptr<Button>>>& Decorations() const {
        return _decorations;
    }
    Button& PlayButton() const { return *_play; }
    Engine::UI::Elements::VisualElement& MechanicsPanel() const { return *_mechanicsPanel; }
    Engine::UI::Elements::VisualElement& DecorationsPanel() const { return *_decorationsPanel; }

private:
    using Handler = void (BottomNavbar::*)();
    std::function<void()> Call(Handler handler) const;
    void AddButton(std::function<void()> callback, const std::string& icon, bool isButtonIcon);
    void AddMechanicButton(const IMechanicEditor& mechanicEditor);
    void CreateWallsButtons();
    static std::shared_ptr<Engine::UI::Elements::ScrollView> CreateScrollView();
    void ActiveButton(const std::string& key, bool active);

    std::weak_ptr<LevelEditorManager> _manager;
    std::shared_ptr<LevelEditorViewConfig> _viewConfig;
    std::shared_ptr<PaintManager> _paint;
    std::shared_ptr<DecorationRenderingConfig> _decorationRendering;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _panel, _decorationsPanel, _mechanicsPanel;
    std::shared_ptr<Engine::UI::Elements::ScrollView> _mechanicsScrollView, _decorationsScrollView;
    std::map<std::string, std::shared_ptr<Button>> _buttons;
    std::vector<std::pair<const std::type_info*, std::shared_ptr<Button>>> _mechanics;
    std::vector<std::pair<DecorationType, std::shared_ptr<Button>>> _decorations;
    std::shared_ptr<Button> _play;
    Engine::Runtime::Connection _modeChanged;
    // Buttons and hotkeys outlive the bar: once it goes they reach nothing.
    std::shared_ptr<BottomNavbar*> _self = std::make_shared<BottomNavbar*>(this);
};

}  // namespace Game::Quillon::LevelEditor::UI
