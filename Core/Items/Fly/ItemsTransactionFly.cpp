/*
 * Answers the questions the base processor asks for each pack of a transaction: what flies and how
 * many, with which sound, from where, to where and under which node. The projectile config is
 * looked up by the item's GUID on the UI layer, and the context's concrete type decides the start.
 * A false or null answer for projectile, source or container stops the pack's flight, while a
 * false answer for sound only leaves it silent.
 */
#include "Core/Items/Fly/ItemsTransactionFly.h"

#include <string>

#include "Core/Fly/ProjectileConfig.h"
#include "Core/Interface/UI/IUIManager.h"
#include "Core/Items/AnchorContext.h"
#include "Core/Items/Fly/ItemProjectile.h"
#include "Core/Items/PositionTransactionContext.h"
#include "Core/Items/WorldPositionTransactionContext.h"
#include "Core/Lerp/AnimationTargetPoint.h"
#include "Core/Lerp/AnimationTargetTransform.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/RectTransform.h"

namespace Core::Items::Fly {

void ItemsTransactionFly::Inject(Engine::Container::Injector& injector) {
    // The base call fetches the fly system, audio and cameras; without it no transaction would
    // fly.
    TransactionFlyProcessor::Inject(injector);
    _projectileConfig = injector.TryGet<Core::Fly::ProjectileConfig>();
    _uiManager = injector.TryGet<Core::Interface::UI::IUIManager>();
}

bool ItemsTransactionFly::TryGetProjectile(const PackPtr& pack, const ContextPtr&, int amount,
                                           Core::Common::TemplateReference& projectile, int& count,
                                           std::shared_ptr<Core::Fly::FlyAnimation>& animation) {
    std::shared_ptr<Core::Fly::IProjectile> entry;
    if (!_projectileConfig || !_projectileConfig->TryGetItem(pack->Reference().AssetGUID(), Layer, entry) ||
        !entry)
        return false;
    projectile = ItemProjectile::GetTemplate(*entry, *pack);
    count = ItemProjectile::Clamp(amount, ItemProjectile::GetLimit(*entry, *pack));
    animation = entry->Animation();
    // A range of 0 to 0 clamps 5 down to 0, and returning false then also keeps the sound from
    // playing.
    return count > 0;
}

bool ItemsTransactionFly::TryGetSound(const PackPtr& pack, Core::Interface::Audio::AudioReference& sound) {
    std::shared_ptr<Core::Fly::IProjectile> entry;
    if (!_projectileConfig || !_projectileConfig->TryGetItem(pack->Reference().AssetGUID(), Layer, entry) ||
        !entry)
        return false;
    sound = entry->Sound();
    return !sound.AssetGUID().empty();
}

bool ItemsTransactionFly::TryGetTarget(const PackPtr& pack, const ContextPtr& context, TargetPtr& target) {
    // The context's own point comes first; a null context goes straight on to the anchors.
    if (Engine::Scene::Vec3 point; context && context->TryGetTarget(pack->Reference(), point)) {
        target = std::make_shared<Core::Lerp::AnimationTargetPoint>(point);
        return true;
    }
    auto anchor = Core::UI::AnchorManager::GetAnchor(pack->Reference().AssetGUID());
    if (!anchor && CameraUI()) anchor = CameraUI()->GetTransform();
    if (anchor) {
        target = std::make_shared<Core::Lerp::AnimationTargetTransform>(anchor, true);
    } else {
        // With neither anchor nor camera the flight ends at the zero point, so this method always
        // finds a target.
        target = std::make_shared<Core::Lerp::AnimationTargetPoint>(Engine::Scene::Vec3{});
    }
    return true;
}

bool ItemsTransactionFly::TryGetSource(const PackPtr& pack, const ContextPtr& context, TargetPtr& source) {
    // An AnchorContext settles the matter here: if the item has no id, or no anchor is registered
    // under it, nothing flies and the other context types are not tried.
    if (auto anchors = std::dynamic_pointer_cast<AnchorContext>(context)) {
        std::string id;
        Core::UI::AnchorManager::TransformPtr anchor;
        if (!anchors->TryGetAnchor(pack->Reference().AssetGUID(), id) ||
            !Core::UI::AnchorManager::TryGetAnchor(id, anchor))
            return false;
        // The start is built from the dereferenced anchor as a point target, whereas the end gets
        // a transform target.
        source = std::make_shared<Core::Lerp::AnimationTargetPoint>(*anchor);
        return true;
    }
    if (auto position = std::dynamic_pointer_cast<PositionTransactionContext>(context)) {
        source = std::make_shared<Core::Lerp::AnimationTargetPoint>(position->Position);
        return true;
    }
    if (auto world = std::dynamic_pointer_cast<WorldPositionTransactionContext>(context)) {
        // A world point goes through the gameplay and UI cameras, since the flight runs in UI
        // space.
        source = WorldToUITarget(world->Position);
        return true;
    }
    return false;
}

TransactionFlyProcessor::NodePtr ItemsTransactionFly::GetContainer(const PackPtr&, const ContextPtr&) {
    if (!_uiManager) return nullptr;
    return _uiManager->GetCanvasTransform(Core::Interface::UI::UILayer::Overlay);
}

}  // namespace Core::Items::Fly
