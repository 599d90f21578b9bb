#pragma once

#include <memory>

#include "Core/Items/Fly/TransactionFlyProcessor.h"

namespace Core::Fly {
class ProjectileConfig;
}
namespace Core::Interface::UI {
class IUIManager;
}

namespace Core::Items::Fly {

// The item flights of the UI: the projectile entry of the item on the UI layer says what flies
// and how many (an unlimited pack takes the unlimited template and range of an entry that has
// them); flights start where the context says (an anchor, a UI point or a world point) and end
// at the point the context gives for the item, else at the item's anchor (or "default"), else
// at the UI camera; projectiles fly on the overlay canvas.
class ItemsTransactionFly final : public TransactionFlyProcessor {
public:
    // The UI layer whose projectile entries apply.
    static constexpr int Layer = 5;

    void Inject(Engine::Container::Injector& injector) override;
    void SetProjectileConfig(std::shared_ptr<Core::Fly::ProjectileConfig> config) {
        _projectileConfig = std::move(config);
    }
    void SetUIManager(std::shared_ptr<Core::Interface::UI::IUIManager> manager) {
        _uiManager = std::move(manager);
    }

protected:
    bool TryGetProjectile(const PackPtr& pack, const ContextPtr& context, int amount,
                          Core::Common::TemplateReference& projectile, int& count,
                          std::shared_ptr<Core::Fly::FlyAnimation>& animation) override;
    bool TryGetSound(const PackPtr& pack, Core::Interface::Audio::AudioReference& sound) override;
    bool TryGetTarget(const PackPtr& pack, const ContextPtr& context, TargetPtr& target) override;
    bool TryGetSource(const PackPtr& pack, const ContextPtr& context, TargetPtr& source) override;
    NodePtr GetContainer(const PackPtr& pack, const ContextPtr& context) override;

private:
    std::shared_ptr<Core::Fly::ProjectileConfig> _projectileConfig;
    std::shared_ptr<Core::Interface::UI::IUIManager> _uiManager;
};

}  // namespace Core::Items::Fly
