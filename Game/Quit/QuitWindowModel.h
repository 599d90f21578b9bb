#pragma once

#include <string>

#include "Core/UI/Windows/WindowModel.h"

namespace Game::Quit {

// The question whether to leave the game, asked for `source` (the class that took the back
// key).
class QuitWindowModel final : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "Quit/Screens/QuitWindow";

    explicit QuitWindowModel(std::string source) : WindowModel(Address), _source(std::move(source)) {}
    const std::string& Source() const { return _source; }

    // Quits through the main loop, so the application's quit signal saves what must be saved.
    void Exit() const;

private:
    std::string _source;
};

}  // namespace Game::Quit
