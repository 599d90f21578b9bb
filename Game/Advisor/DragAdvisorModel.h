#pragma once

#include <string>
#include <utility>

#include "Engine/Scene/Math.h"
#include "Game/Advisor/TutorialAdvisorModel.h"

namespace Game::Advisor {

// A hand that drags from one board position to another, again and again.
class DragAdvisorModel final : public TutorialAdvisorModel {
public:
    static constexpr const char* Address = "Game/Advisor/DragPointer";

    DragAdvisorModel(Engine::Scene::Vec3 start, Engine::Scene::Vec3 end, std::string sortingLayer, int order)
        : TutorialAdvisorModel(Address, std::move(sortingLayer), order), _start(start), _end(end) {}

    Engine::Scene::Vec3 StartPosition() const { return _start; }
    Engine::Scene::Vec3 EndPosition() const { return _end; }

private:
    Engine::Scene::Vec3 _start;
    Engine::Scene::Vec3 _end;
};

}  // namespace Game::Advisor
