#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/UI/Windows/WindowModel.h"
#include "Game/Interface/Lives/LivesRestoreResult.h"

namespace Game::Lives {

class LivesManager;

// One showing of the lives restore window. Result stays Cancel unless the restore button
// sets it.
class LivesRestoreWindowModel final : public Core::UI::WindowModel {
public:
    static constexpr const char* Template = "Lives/LivesRestoreWindow";

    LivesRestoreWindowModel(std::string source, bool silent)
        : WindowModel(Template), _source(std::move(source)), _silent(silent) {}

    const std::string& Source() const { return _source; }
    bool Silent() const { return _silent; }
    Game::Interface::Lives::LivesRestoreResult Result() const { return _result; }
    void SetResult(Game::Interface::Lives::LivesRestoreResult result) { _result = result; }
    // The reward screen of a successful restore; null when silent.
    const std::shared_ptr<Core::Interface::UI::IUILifecycle>& RestoreScreen() const { return _restoreScreen; }
    void SetRestoreScreen(std::shared_ptr<Core::Interface::UI::IUILifecycle> screen) {
        _restoreScreen = std::move(screen);
    }

    // The restore button: pays and grants through the lives manager and records the result
    // and the reward screen that brings the lives.
    void Restore(LivesManager& lives);

private:
    std::string _source;
    bool _silent;
    Game::Interface::Lives::LivesRestoreResult _result = Game::Interface::Lives::LivesRestoreResult::Cancel;
    std::shared_ptr<Core::Interface::UI::IUILifecycle> _restoreScreen;
};

}  // namespace Game::Lives
