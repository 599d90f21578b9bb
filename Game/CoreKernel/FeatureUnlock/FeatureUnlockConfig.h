/*
 * Stores the fields that unlock configs share and serves them through the read interface, while
 * derived classes supply ID(). Describe names the fields for serialization, and the setters let
 * code change the level and the requirements.
 */
#pragma once

#include <string>

#include "Game/CoreKernel/FeatureUnlock/IFeatureUnlockConfig.h"

namespace Game::CoreKernel::FeatureUnlock {

// Base of the unlock configs; feature modules derive the item-bound and presentable ones.
// The asset form carries every field; "UnlockRequirements" is a requirement list.
class FeatureUnlockConfig : public virtual IFeatureUnlockConfig {
public:
    const FeatureIconReference& IconReference() const override { return _iconReference; }
    int UnlockLevel() const override { return _unlockLevel; }
    const Core::Interface::Requirements::RequirementList& UnlockRequirements() const override {
        return _unlockRequirements;
    }
    const std::string& FeatureName() const override { return _featureName; }
    // The admin buttons use this as their label: an ID of "Shop" gives "Feature Shop".
    std::string ToString() const override { return "Feature " + ID(); }

    void SetUnlockLevel(int level) { _unlockLevel = level; }
    void SetUnlockRequirements(Core::Interface::Requirements::RequirementList requirements) {
        _unlockRequirements = std::move(requirements);
    }

    // Passes each field by reference with its key, so one function can serve reading and writing.
    // The keys are part of the stored format, and renaming one cuts existing assets off from that
    // field.
    template <class V>
    void Describe(V& v) {
        v("IconReference", _iconReference);
        v("UnlockLevel", _unlockLevel);
        v("FeatureName", _featureName);
        v("UnlockRequirements", _unlockRequirements,
          Core::Interface::Requirements::JsonConverterRequirementList());
    }

private:
    FeatureIconReference _iconReference;
    // At the default of 0 the feature is not offered as the next one to a player at level 0 or
    // above.
    int _unlockLevel = 0;
    std::string _featureName;
    Core::Interface::Requirements::RequirementList _unlockRequirements;
};

}  // namespace Game::CoreKernel::FeatureUnlock
