/*
 * Answers completed transactions and the lost level with a single vibration each, through a
 * service looked up once at injection and checked before use.
 */
#include "Game/Quillon/View/Feedback/QuillonHapticManager.h"

#include "Core/Interface/Haptic/IHapticManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/TransactionEvent.h"
#include "Engine/Container/Injector.h"
#include "Game/Quillon/Events/GameLoseEvent.h"

namespace Game::Quillon {

using Core::Interface::Haptic::HapticType;

void QuillonHapticManager::DeclareHandlers(Core::Events::HandlerTable<QuillonHapticManager>& t) {
    t.On(Core::Items::TransactionEvent::COMPLETE, &QuillonHapticManager::OnTransactionComplete)
        .On(GameLoseEvent::LOSE, &QuillonHapticManager::OnGameLose);
}

void QuillonHapticManager::Inject(Engine::Container::Injector& injector) {
    _hapticManager = injector.TryGet<Core::Interface::Haptic::IHapticManager>();
}

void QuillonHapticManager::OnTransactionComplete(Core::Items::TransactionEvent& event) {
    const auto& transaction = event.Transaction();
    if (!_hapticManager || !transaction) return;
    // Looks for the first consumable with a positive amount, skipping costs and other pack kinds:
    // packs of -100 and +1 still give Success. The return keeps a transaction with several gains
    // to one vibration, and one that only spends gives none.
    for (const auto& pack : transaction->GetPacks()) {
        const auto* consumable = dynamic_cast<const Core::Items::ConsumablePack*>(pack.get());
        if (consumable && consumable->Amount() > 0) {
            _hapticManager->Play(HapticType::Success);
            return;
        }
    }
}

void QuillonHapticManager::OnGameLose() {
    if (_hapticManager) _hapticManager->Play(HapticType::Failure);
}

}  // namespace Game::Quillon
