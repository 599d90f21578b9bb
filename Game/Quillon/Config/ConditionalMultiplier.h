#pragma once

#include "Core/Interface/Requirements/RequirementList.h"

namespace Game::Quillon {

// A candidate for the win screen's rewarded-ad multiplier: it applies when all of its
// requirements hold (an empty list always holds).
class ConditionalMultiplier {
public:
    ConditionalMultiplier() = default;
    ConditionalMultiplier(Core::Interface::Requirements::RequirementList requirements, float multiplier)
        : _requirements(std::move(requirements)), _multiplier(multiplier) {}

    const Core::Interface::Requirements::RequirementList& Requirements() const { return _requirements; }
    float Multiplier() const { return _multiplier; }

    template <class V>
    void Describe(V& v) {
        v("Requirements", _requirements, Core::Interface::Requirements::JsonConverterRequirementList());
        v("Multiplier", _multiplier);
    }

private:
    Core::Interface::Requirements::RequirementList _requirements;
    float _multiplier = 1.f;
};

}  // namespace Game::Quillon
