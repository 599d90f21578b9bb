#pragma once

#include <memory>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Common/Base/RangeInt.h"
#include "Core/Fly/IProjectile.h"
#include "Core/Interface/Items/IPack.h"

namespace Core::Items::Fly {

// What one projectile entry flies for a pack: an unlimited pack takes the unlimited template of
// an unlimited-item entry (when set) and its unlimited range; everything else the entry's own.
class ItemProjectile {
public:
    ItemProjectile() = delete;

    static const Core::Common::TemplateReference& GetTemplate(const Core::Fly::IProjectile& entry,
                                                              const Core::Interface::Items::IPack& pack);
    static Core::Common::RangeInt GetLimit(const Core::Fly::IProjectile& entry,
                                           const Core::Interface::Items::IPack& pack);
    // The amount clamped into the range.
    static int Clamp(int amount, const Core::Common::RangeInt& range);
};

}  // namespace Core::Items::Fly
