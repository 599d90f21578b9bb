/*
 * Declares a window that asks for a new name and reports one name per item through a callback. The
 * callback belongs to a single showing: Show stores it and hiding drops it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UISolution/ModalWindow.h"

namespace Game::CoreKernel::EditorState {

// Asks for one name, or for a name with a running four-digit number per item.
class RenameModalWindow final : public Core::UISolution::ModalWindow {
public:
    using Callback = std::function<void(const std::vector<std::string>&)>;

    explicit RenameModalWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root);
    // The number restarts at 0 with each call, and oldName becomes the editable starting text.
    void Show(Callback callback, int amount, std::string oldName);
    // The names "Apply" would give now.
    std::vector<std::string> Names() const;

    Engine::UI::Elements::TextField& NameField() const { return *_nameField; }
    Engine::UI::Elements::IntegerField& NumberField() const { return *_numberField; }
    Engine::UI::Elements::Button& ApplyButton() const { return *_apply; }

protected:
    void BeforeShow() override;
    // Releases whatever the callback captured, and closing without "Apply" never calls it.
    void BeforeHide() override { _renameCallback = nullptr; }

private:
    void Apply();

    Callback _renameCallback;
    std::string _newValue;
    int _countValue = 0;
    // Above 1 the number field is visible and the names are numbered.
    int _amountItems = 1;
    std::shared_ptr<Engine::UI::Elements::TextField> _nameField;
    std::shared_ptr<Engine::UI::Elements::IntegerField> _numberField;
    std::shared_ptr<Engine::UI::Elements::Button> _apply;
};

}  // namespace Game::CoreKernel::EditorState
