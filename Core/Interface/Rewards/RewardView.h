#pragma once

#include <memory>
#include <optional>

#include "Core/Common/Assets/TemplateReference.h"

namespace Core::Interface::Rewards {

// How one reward line looks on reward lists. Views are shared between copies of a reward
// and never changed after configuration.
class RewardView {
public:
    template <class V>
    void Describe(V& v) {
        v("Reference", Reference);
        v("Hidden", Hidden);
        v("Special", Special);
    }

    // The reference is rebuilt from its GUID, so the copy shares no asset state.
    std::shared_ptr<RewardView> Clone() const {
        auto copy = std::make_shared<RewardView>();
        copy->Hidden = Hidden;
        copy->Special = Special;
        if (Reference && Reference->HasGuid()) copy->Reference.emplace(*Reference->Guid());
        return copy;
    }

    // Template of the entry view; absent for the list's default.
    std::optional<Core::Common::TemplateReference> Reference;
    // Granted but never shown.
    bool Hidden = false;
    // Uses the special element template and layout.
    bool Special = false;
};

}  // namespace Core::Interface::Rewards
