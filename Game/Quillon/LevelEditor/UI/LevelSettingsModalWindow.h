#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/UISolution/ModalWindow.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/UI/Elements/Controls.h"
#include "Game/Interface/Quillon/IEarlyWinRule.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Model/BoardBounds.h"

namespace Game::Quillon::LevelEditor {
class LevelModelEditor;
}

namespace Game::Quillon::LevelEditor::UI {

// The "Level Settings" dialog. Background, level time, bot-spawn lock and early-win rule are
// written into the open level as their control changes; the board size only by "Save",
// kept within 1 and the editor's field so that no size removes every cell or asks for more
// cells than the field holds. Every showing, and a level loaded while shown, fills every
// field from the open level.
class LevelSettingsModalWindow final : public Core::UISolution::ModalWindow {
public:
    using EarlyWinRules =
        std::vector<std::pair<std::string, std::shared_ptr<Game::Interface::Quillon::IEarlyWinRule>>>;

    LevelSettingsModalWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root,
                             std::shared_ptr<LevelModelEditor> levelModelEditor);

    // The open level's data, none without a level.
    std::shared_ptr<LevelData> GetLevelData() const;

    void WidthChanged(int value);
    void HeightChanged(int value);
    void ChangeBackgroundType(int index, const std::string& value);
    void SetEarlyWinRule(int index, const std::string& value);
    void SaveClicked();

    // One instance of each early-win rule class, under its class name.
    static EarlyWinRules GetEarlyWinRulesMapping();
    const EarlyWinRules& Rules() const { return _earlyWinRules; }

    Engine::UI::Elements::IntegerField& WidthField() const { return *_widthField; }
    Engine::UI::Elements::IntegerField& HeightField() const { return *_heightField; }
    Engine::UI::Elements::DropdownField& BackgroundField() const { return *_backgroundTypeField; }
    Engine::UI::Elements::DropdownField& EarlyWinField() const { return *_earlyWinField; }
    Engine::UI::Elements::IntegerField& LevelTimeField() const { return *_levelTimeField; }
    Engine::UI::Elements::IntegerField& SpawnLockField() const { return *_spawnLockField; }
    Engine::UI::Elements::Button& SaveButton() const { return *_saveButton; }

protected:
    void BeforeShow() override;

private:
    // A labelled integer field bound to one value of the open level.
    std::shared_ptr<Engine::UI::Elements::IntegerField> AddControl(
        const std::string& label, std::function<int(const LevelData&)> read,
        std::function<void(LevelData&, int)> write);
    void Refresh();
    int ClampWidth(int value) const;
    int ClampHeight(int value) const;

    std::shared_ptr<LevelModelEditor> _levelModelEditor;
    int _width = 0;
    int _height = 0;
    BoardBounds _gridSize;
    EarlyWinRules _earlyWinRules;
    std::shared_ptr<Engine::UI::Elements::IntegerField> _widthField, _heightField;
    std::shared_ptr<Engine::UI::Elements::DropdownField> _backgroundTypeField, _earlyWinField;
    std::shared_ptr<Engine::UI::Elements::IntegerField> _levelTimeField, _spawnLockField;
    std::shared_ptr<Engine::UI::Elements::Button> _saveButton;
    std::vector<std::function<void(const LevelData&)>> _initializers;
    Engine::Runtime::Connection _levelLoaded;
};

}  // namespace Game::Quillon::LevelEditor::UI
