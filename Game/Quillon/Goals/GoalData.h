#pragma once

#include "Core/Json/JsonPolymorphicBase.h"

namespace Game::Quillon {

// Base of the stored goals of a level ("Goals"). Unregistered kinds are dropped when the
// level is read.
class GoalData : public virtual Core::Json::JsonPolymorphicBase {
public:
    // The stored "count", for the goal's text form.
    virtual int StoredCount() const { return 0; }
};

}  // namespace Game::Quillon
