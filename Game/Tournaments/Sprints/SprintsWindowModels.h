#pragma once

#include <climits>
#include <memory>
#include <string>

#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Windows/WindowModel.h"

namespace Game::Tournaments::Sprints {

class SprintsModel;

// The introduction; its start button sets StartClicked before it hides.
class SprintsWelcomeWindowModel final : public Core::UI::WindowModel {
public:
    SprintsWelcomeWindowModel(std::string address, std::shared_ptr<SprintsModel> model)
        : WindowModel(std::move(address)), SprintModel(std::move(model)) {}

    const std::shared_ptr<SprintsModel> SprintModel;
    bool StartClicked = false;
};

// The rules of the race.
class SprintsInfoWindowModel final : public Core::UI::WindowModel {
public:
    explicit SprintsInfoWindowModel(std::string address) : WindowModel(std::move(address)) {}
};

// The home widget's injection, last in its root. The model caches it, so it refers back to
// the model weakly.
class SprintsWidgetModel final : public Core::UI::UIModuleInjection {
public:
    SprintsWidgetModel(const std::shared_ptr<SprintsModel>& model, const std::string& widget,
                       std::string root)
        : UIModuleInjection(Core::Common::AssetKey(widget), std::move(root), widget, INT_MAX),
          _model(model) {}

    std::shared_ptr<SprintsModel> Model() const { return _model.lock(); }

private:
    std::weak_ptr<SprintsModel> _model;
};

}  // namespace Game::Tournaments::Sprints
