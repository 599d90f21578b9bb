/*
 * Finds the projectile entry that serves an item GUID on a UI layer, and loads the groups it
 * searches. Loading takes two steps in a fixed order: FromJson reads entries whose animations are
 * just names, then ResolveAnimations puts the configured chains in their place.
 */
#include "Core/Fly/ProjectileConfig.h"

#include <cstdint>
#include <set>

#include "Core/Fly/FlyAnimations.h"
#include "Core/Fly/FlyJsonTypes.h"
#include "Core/Fly/ProjectileEntry.h"
#include "Core/Json/Json.h"
#include "Engine/Log/Log.h"

namespace Core::Fly {

bool ProjectileConfig::TryGetItem(const std::string& guid, int layer,
                                  std::shared_ptr<IProjectile>& item) const {
    item = nullptr;
    // Layer 5 tests bit 0x20, and so does layer 37, as 37 & 31 is 5. The masking also keeps the
    // shift below 32, where it is defined.
    const std::uint32_t bit = 1u << (static_cast<unsigned>(layer) & 31u);
    for (const auto& group : _groups) {
        if ((group.LayerMask() & bit) == 0) continue;
        for (const auto& entry : group.Items()) {
            if (entry && entry->Check(guid)) {
                item = entry;
                return true;
            }
        }
        // A group without a fallback has nothing to fly; callers read a found entry unchecked.
        item = group.Fallback();
        // The search ends here either way: a later group that holds the same layer is not asked.
        return item != nullptr;
    }
    return false;
}

ProjectileConfig ProjectileConfig::FromJson(std::string_view text) {
    // Must come before the read, which picks the entry kinds by their registered names.
    FlyJsonTypes::Register();
    return Core::Json::Json::Deserialize<ProjectileConfig>(text);
}

void ProjectileConfig::ResolveAnimations(const FlyAnimations& animations) {
    // Names already logged, so ten entries that share one absent animation give one warning.
    std::set<std::string> missing;
    auto resolve = [&](const std::shared_ptr<IProjectile>& projectile) {
        // IProjectile itself has no way to set an animation, so other kinds are passed over.
        auto entry = std::dynamic_pointer_cast<ProjectileEntry>(projectile);
        if (!entry || !entry->Animation()) return;
        std::shared_ptr<FlyAnimation> animation;
        if (animations.TryGetAnimation(entry->Animation()->Name(), animation))
            entry->SetAnimation(animation);
        else if (missing.insert(entry->Animation()->Name()).second)
            Engine::Log::Warning("[Fly] Projectile animation '" + entry->Animation()->Name() + "' not found");
    };
    for (const auto& group : _groups) {
        resolve(group.Fallback());
        for (const auto& item : group.Items()) resolve(item);
    }
}

}  // namespace Core::Fly
