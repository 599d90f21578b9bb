/*
 * Resolves the anchor id from the goal's dynamic type, so a GoalData reference still yields the
 * derived class's stored name.
 */
#include "Game/Quillon/Goals/GoalAnchor.h"

#include <typeinfo>

#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Goals/GoalData.h"

namespace Game::Quillon {

std::string GoalAnchorId(const GoalData& goal) {
    QuillonJsonTypes::Register();
    return Core::Json::JsonPolymorphBuilder::GetTarget(typeid(goal));
}

}  // namespace Game::Quillon
