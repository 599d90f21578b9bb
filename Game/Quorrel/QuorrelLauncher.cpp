/*
 * Passes a completed-content event on to the live-ops manager as a forced push, through the
 * handler table.
 */
#include "Game/Quorrel/QuorrelLauncher.h"

#include "Core/Interface/Content/ContentEvent.h"
#include "Engine/Container/Injector.h"

namespace Game::Quorrel {

void QuorrelLauncher::Inject(Engine::Container::Injector& injector) {
    _quorrelManager = injector.Get<Core::Quorrel::QuorrelManager>();
}

void QuorrelLauncher::DeclareHandlers(Core::Events::HandlerTable<QuorrelLauncher>& table) {
    table.On(Core::Interface::Content::ContentEvent::COMPLETED, &QuorrelLauncher::ForcePush);
}

void QuorrelLauncher::ForcePush() {
    // Without a manager the event is ignored.
    if (_quorrelManager) _quorrelManager->ForcePush();
}

}  // namespace Game::Quorrel
