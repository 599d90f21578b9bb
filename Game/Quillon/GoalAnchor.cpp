/*
 * Finds a goal's anchor id from its runtime class, registering the JSON types first because the
 * lookup reads their names.
 */
#include "Game/Quillon/GoalAnchor.h"

#include <typeinfo>

#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Quillon/GoalData.h"
#include "Game/Quillon/QuillonJsonTypes.h"

namespace Game::Quillon {

std::string GoalAnchorId(const GoalData& goal) {
    QuillonJsonTypes::Register();
    return Core::Json::JsonPolymorphBuilder::GetTarget(typeid(goal));
}

}  // namespace Game::Quillon
