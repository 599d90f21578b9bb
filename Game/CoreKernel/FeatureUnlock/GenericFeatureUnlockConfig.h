/*
 * Supplies the id and leaves level, requirements and the other fields to the base class, which it
 * fills through setters when built in code and through Describe when read from JSON.
 */
#pragma once

#include <string>
#include <utility>

#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockConfig.h"

namespace Game::CoreKernel::FeatureUnlock {

// A config with an id of its own.
class GenericFeatureUnlockConfig final : public FeatureUnlockConfig {
public:
    GenericFeatureUnlockConfig() = default;
    explicit GenericFeatureUnlockConfig(std::string id, int unlockLevel = 0,
                                        Core::Interface::Requirements::RequirementList requirements = {})
        : _id(std::move(id)) {
        SetUnlockLevel(unlockLevel);
        SetUnlockRequirements(std::move(requirements));
    }

    std::string ID() const override { return _id; }

    template <class V>
    void Describe(V& v) {
        v("ID", _id);
        // The base describes its own fields; without this call a config read from JSON would keep
        // only its id.
        FeatureUnlockConfig::Describe(v);
    }

private:
    std::string _id;
};

}  // namespace Game::CoreKernel::FeatureUnlock
