#pragma once

#include <memory>

#include "Game/CoreKernel/Tricks/TrickButton.h"

namespace Game::Quillon {

class QuillonGameContext;

// The game's trick button: a click while the level's context holds a restriction on this
// button's trick does nothing, so a running trick cannot be bought a second time.
class QuillonTrickButton : public Game::CoreKernel::Tricks::TrickButton {
public:
    void Inject(Engine::Container::Injector& injector) override;
    // The same by hand (a button built outside a level).
    void SetContext(std::shared_ptr<QuillonGameContext> context) { _context = std::move(context); }

    // False while a restriction of the level holds this trick back.
    bool MayUse() const;
    void OnButtonClick() override;

private:
    std::shared_ptr<QuillonGameContext> _context;
};

}  // namespace Game::Quillon
