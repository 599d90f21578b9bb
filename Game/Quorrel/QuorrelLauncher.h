#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Quorrel/IQuorrelLauncher.h"
#include "Core/Quorrel/QuorrelManager.h"
#include "Engine/Container/IInjectable.h"

namespace Game::Quorrel {

// The game's live-ops launcher: a campaign whose content has completed may have changed what
// the service holds for the player, so "ContentEvent.COMPLETED" asks for a fresh manifest at
// once, without the 5-minute spacing.
class QuorrelLauncher : public Core::Quorrel::IQuorrelLauncher,
                        public Engine::Container::IInjectable,
                        public Core::Events::HandlesEvents<QuorrelLauncher> {
public:
    void Inject(Engine::Container::Injector& injector) override;

    // The forced push of the live-ops client.
    void ForcePush();

    const std::shared_ptr<Core::Quorrel::QuorrelManager>& QuorrelManager() const { return _quorrelManager; }
    void SetQuorrelManager(std::shared_ptr<Core::Quorrel::QuorrelManager> manager) {
        _quorrelManager = std::move(manager);
    }

    static void DeclareHandlers(Core::Events::HandlerTable<QuorrelLauncher>& table);

private:
    std::shared_ptr<Core::Quorrel::QuorrelManager> _quorrelManager;
};

}  // namespace Game::Quorrel
