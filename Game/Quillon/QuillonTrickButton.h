#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Game/Interface/Quillon/ITrickUseRestriction.h"
#include "Game/Interface/Quillon/TrickConfigData.h"
#include "Game/Quillon/QuillonGameContext.h"

namespace Game::Quillon {

// The game's trick button: a click while the context holds a restriction on this
// button's trick does nothing, so a running trick cannot be bought a second time.
class QuillonTrickButton {
public:
    // `use` is the common button behaviour: spend the item (or watch an ad) and run the trick.
    QuillonTrickButton(QuillonGameContext& context,
                       std::shared_ptr<const Game::Interface::Quillon::TrickConfigData> trick,
                       std::function<void()> use)
        : _context(context), _trick(std::move(trick)), _use(std::move(use)) {}

    void OnButtonClick() {
        if (!_trick) return;
        const auto& trick = *_trick;
        if (_context.IsRestricted<Game::Interface::Quillon::ITrickUseRestriction>(
                [&](const Game::Interface::Quillon::ITrickUseRestriction& r) {
                    return r.IsRestricted(trick);
                }))
            return;
        if (_use) _use();
    }

private:
    QuillonGameContext& _context;
    std::shared_ptr<const Game::Interface::Quillon::TrickConfigData> _trick;
    std::function<void()> _use;
};

}  // namespace Game::Quillon
