/*
 * Puts a restriction check in front of the base button's click, asking the context taken at
 * injection about the button's current trick.
 */
#include "Game/Quillon/UI/Hud/QuillonTrickButton.h"

#include "Engine/Container/Injector.h"
#include "Game/Interface/Quillon/ITrickUseRestriction.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"

namespace Game::Quillon {

void QuillonTrickButton::Inject(Engine::Container::Injector& injector) {
    TrickButton::Inject(injector);
    _context = injector.TryGet<QuillonGameContext>();
}

bool QuillonTrickButton::MayUse() const {
    // A button without a model is refused, while one without a context has nothing to restrict it
    // and is allowed.
    const auto trick = Model();
    if (!trick) return false;
    if (!_context) return true;
    return !_context->IsRestricted<Game::Interface::Quillon::ITrickUseRestriction>(
        [&](const Game::Interface::Quillon::ITrickUseRestriction& r) { return r.IsRestricted(*trick); });
}

void QuillonTrickButton::OnButtonClick() {
    if (MayUse()) TrickButton::OnButtonClick();
}

}  // namespace Game::Quillon
