#pragma once

#include <climits>
#include <memory>
#include <string>

#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Windows/WindowModel.h"

namespace Game::Winstreak {

class WinstreakModel;

// The ladder screen; PlayClicked tells the opener that the player chose to play.
class WinstreakMainScreenModel final : public Core::UI::WindowModel {
public:
    WinstreakMainScreenModel(std::string address, std::shared_ptr<Game::Winstreak::WinstreakModel> model)
        : WindowModel(std::move(address)), WinstreakModel(std::move(model)) {}

    const std::shared_ptr<Game::Winstreak::WinstreakModel> WinstreakModel;
    bool PlayClicked = false;
};

// The introduction; Started is set by its start button. From the queue, the start action
// starts the event once the window has hidden.
class WinstreakWelcomeWindowModel final : public Core::UI::WindowModel {
public:
    WinstreakWelcomeWindowModel(std::string address, std::shared_ptr<Game::Winstreak::WinstreakModel> model,
                                bool fromQueue)
        : WindowModel(std::move(address)), WinstreakModel(std::move(model)), FromQueue(fromQueue) {}

    const std::shared_ptr<Game::Winstreak::WinstreakModel> WinstreakModel;
    bool Started = false;
    const bool FromQueue;
};

// The rules of the event.
class WinstreakInfoWindowModel final : public Core::UI::WindowModel {
public:
    explicit WinstreakInfoWindowModel(std::string address) : WindowModel(std::move(address)) {}
};

// The home widget's injection, under the root the campaign names. The model caches it, so
// it refers back to the model weakly.
class WinStreakWidgetModel final : public Core::UI::UIModuleInjection {
public:
    WinStreakWidgetModel(const std::shared_ptr<Game::Winstreak::WinstreakModel>& model,
                         const std::string& widget, std::string root, int order = INT_MAX)
        : UIModuleInjection(Core::Common::AssetKey(widget), std::move(root), widget, order), _model(model) {}

    std::shared_ptr<Game::Winstreak::WinstreakModel> Model() const { return _model.lock(); }

private:
    std::weak_ptr<Game::Winstreak::WinstreakModel> _model;
};

}  // namespace Game::Winstreak
