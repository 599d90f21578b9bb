#pragma once

#include <type_traits>

#include "Engine/UI/Canvas.h"
#include "Game/Advisor/Advisor.h"
#include "Game/Advisor/TutorialAdvisorModel.h"

namespace Game::Advisor {

// Base of the tutorial pointer views: the canvas overrides its parents' sorting and takes the
// model's layer and order when the show begins.
template <class TModel>
class TutorialAdvisor : public Advisor<TModel> {
    static_assert(std::is_base_of_v<TutorialAdvisorModel, TModel>, "a tutorial pointer model");

protected:
    void OnAwake() override {
        if (auto canvas = this->Canvas()) canvas->SetOverrideSorting(true);
    }

    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken) override {
        auto model = this->Model();
        auto canvas = this->Canvas();
        if (model && canvas) {
            canvas->SetSortingLayerName(model->SortingLayerName());
            canvas->SetSortingOrder(model->Order());
        }
        return Engine::Tasks::CompletedTask();
    }
};

}  // namespace Game::Advisor
