#pragma once

#include "Engine/Scene/Component.h"

namespace Core::UI {

// Marks a view that a template lays over (or under) other views on purpose: a veil, a panel's
// shadow, a button's lower edge, a badge on a corner, a button set into a counter's end. The
// layout audit lets it and its subtree overlap what lies outside that subtree; a child always
// lies on its parent.
class Layered : public Engine::Scene::Component {};

}  // namespace Core::UI
