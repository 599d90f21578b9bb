#pragma once

#include <memory>
#include <string>

#include "Core/UI/Windows/AbstractAlertWindow.h"
#include "Core/UI/Windows/ConfirmWindowModel.h"

namespace Engine::UI {
class InputField;
}

namespace Core::UI {

// An alert whose confirm button stays disabled until the player types the confirmation
// word; every show empties the field and starts disabled, whatever ConfirmState says.
class ConfirmWindow final : public AbstractAlertWindow<ConfirmWindowModel> {
public:
    static constexpr const char* ConfirmationWord = "42";

    // The field's edits reach OnInputChange; held weakly, it lives in the view's tree.
    void SetInput(const std::shared_ptr<Engine::UI::InputField>& input);
    std::shared_ptr<Engine::UI::InputField> Input() const { return _input.lock(); }

    void OnInputChange(const std::string& text);
    // The word trimmed of white space, compared ignoring case.
    static bool Validate(const std::string& text);

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Engine::UI::InputField> _input;
};

}  // namespace Core::UI
