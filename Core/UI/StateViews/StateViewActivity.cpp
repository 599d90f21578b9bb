/*
 * Switches the target object on or off by the chosen entry's flag.
 */
#include "Core/UI/StateViews/StateViewActivity.h"

namespace Core::UI {

void StateViewActivity::Apply(Engine::Scene::GameObject& target, const StateViewActivityData& data) {
    target.SetActive(data.Active);
}

}  // namespace Core::UI
