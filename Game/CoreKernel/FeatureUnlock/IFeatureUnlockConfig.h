#pragma once

#include <string>

#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Json/JsonPolymorphicBase.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureIconReference.h"

namespace Game::CoreKernel::FeatureUnlock {

// One feature's unlock: its id (the key of the profile record and of every query), icon,
// the level shown to the player (the order of next and previous queries, never part of the
// decision), the requirement list that decides, and its display-name key.
class IFeatureUnlockConfig : public virtual Core::Json::JsonPolymorphicBase {
public:
    virtual std::string ID() const = 0;
    virtual const FeatureIconReference& IconReference() const = 0;
    virtual int UnlockLevel() const = 0;
    virtual const Core::Interface::Requirements::RequirementList& UnlockRequirements() const = 0;
    virtual const std::string& FeatureName() const = 0;
    // The text form ("Feature " + id for the generic config), the label of its cheat.
    virtual std::string ToString() const = 0;
};

}  // namespace Game::CoreKernel::FeatureUnlock
