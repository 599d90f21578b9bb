#pragma once

#include <memory>
#include <vector>

#include "Core/Items/UI/SingleConsumablePackView.h"

namespace Core::UI {
class BurstAnimator;
}

namespace Core::Items::UI {

// A single pack view whose number counts to a new amount; an amount of zero (or a pack that is
// not counted) shows the formatted label instead.
class UpdatableConsumablePackView : public SingleConsumablePackView {
public:
    void SetBurstAnimator(const std::shared_ptr<Core::UI::BurstAnimator>& burst) { _burstAnimator = burst; }

    Engine::Tasks::Task<> Initialize(Core::Interface::Items::PackPtr pack,
                                     Engine::Tasks::CancellationToken token = {});
    Engine::Tasks::Task<> Initialize(const std::vector<Core::Interface::Items::PackPtr>& packs,
                                     Engine::Tasks::CancellationToken token = {});
    void UpdateCount(const Core::Interface::Items::PackPtr& pack, bool instant);
    void UpdateCount(const std::vector<Core::Interface::Items::PackPtr>& packs, bool instant);

private:
    static Engine::Tasks::Task<> Run(std::shared_ptr<UpdatableConsumablePackView> self,
                                     Core::Interface::Items::PackPtr pack,
                                     Engine::Tasks::CancellationToken token);

    std::weak_ptr<Core::UI::BurstAnimator> _burstAnimator;
};

}  // namespace Core::Items::UI
