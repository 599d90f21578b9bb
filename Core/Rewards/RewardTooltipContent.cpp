/*
 * Collects the packs of the injected reward, passing over entries without one, and spawns them as
 * one list.
 */
#include "Core/Rewards/RewardTooltipContent.h"

#include <vector>

#include "Core/Items/UI/PackListView.h"

namespace Core::Rewards {

Engine::Tasks::Task<> RewardTooltipContent::OnInitialize(Engine::Tasks::CancellationToken token) {
    // Keeps the module alive while the coroutine waits for the list.
    auto self = SharedFromThis<RewardTooltipContent>();
    auto list = _rewards.lock();
    const auto& injection = Injection();
    if (!list || !injection || !injection->Reward()) co_return;
    std::vector<Core::Interface::Items::PackPtr> packs;
    for (const auto& entry : injection->Reward()->Entries())
        if (entry && entry->Pack()) packs.push_back(entry->Pack());
    co_await list->Spawn(packs, token);
}

}  // namespace Core::Rewards
