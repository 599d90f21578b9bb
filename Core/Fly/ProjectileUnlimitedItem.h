/*
 * Adds a second template and count range to a single-item entry, for grants of unlimited time.
 * GUID match, sound and animation are inherited and have no unlimited variant. The class does not
 * choose between the two sets; the caller does, by the accessors it reads.
 */
#pragma once

#include <algorithm>
#include <utility>

#include "Core/Fly/ProjectileItem.h"

namespace Core::Fly {

// An item that can also be granted as unlimited time: its own template and range then.
class ProjectileUnlimitedItem final : public ProjectileItem {
public:
    using ProjectileItem::ProjectileItem;

    const Core::Common::TemplateReference& Unlimited() const { return _unlimited; }
    Core::Common::RangeInt UnlimitedLimit() const { return {_unlimitedLimitMin, _unlimitedLimitMax}; }

    void SetUnlimited(Core::Common::TemplateReference unlimited) { _unlimited = std::move(unlimited); }
    // Each end is raised to 1 on its own: (0, 5) becomes 1 to 5, and (-3, 0) becomes 1 to 1.
    void SetUnlimitedLimit(int min, int max) {
        _unlimitedLimitMin = std::max(1, min);
        _unlimitedLimitMax = std::max(1, max);
    }

    template <class V>
    void Describe(V& v) {
        ProjectileItem::Describe(v);
        v("UnlimitedLimitMin", _unlimitedLimitMin);
        v("UnlimitedLimitMax", _unlimitedLimitMax);
        v("Unlimited", _unlimited);
        // A read fills the fields directly, past the setter, so they are passed through it here; a
        // 0 in the document ends up as 1.
        if constexpr (V::IsReading) SetUnlimitedLimit(_unlimitedLimitMin, _unlimitedLimitMax);
    }

private:
    int _unlimitedLimitMin = 1;
    int _unlimitedLimitMax = 1;
    Core::Common::TemplateReference _unlimited;
};

}  // namespace Core::Fly
