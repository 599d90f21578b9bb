#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::Haptic {
class IHapticManager;
}
namespace Core::Items {
class TransactionEvent;
}

namespace Game::Quillon {

// The level's vibrations: Success when the player receives items, Failure when the level is
// lost. Without a haptic service nothing plays. One per level container.
class QuillonHapticManager final : public Engine::Container::IInjectable,
                                   public Core::Events::HandlesEvents<QuillonHapticManager> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<QuillonHapticManager>& t);
    void Inject(Engine::Container::Injector& injector) override;

    void OnTransactionComplete(Core::Items::TransactionEvent& event);
    void OnGameLose();

private:
    std::shared_ptr<Core::Interface::Haptic::IHapticManager> _hapticManager;
};

}  // namespace Game::Quillon
