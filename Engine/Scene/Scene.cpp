/*
 * Defines the constructor and destructor where the headers of GameObject and Container are
 * included.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Container/Container.h"
#include "Engine/Scene/GameObject.h"

namespace Engine::Scene {

Scene::Scene(Passkey, std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

Scene::~Scene() = default;

}  // namespace Engine::Scene
