#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/StateViews/StateView.h"
#include "Engine/Scene/Component.h"

namespace Core::UI {

// Switches the look of every state view it drives by one state name:
//
//     container->SetState("Locked");
//
// Setting State always re-applies (no change detection), over the views in list order; a
// destroyed view is skipped, and a view's apply may destroy its neighbours or the
// container itself. Validate builds the list of driven views as the editor does when a view
// template is made: every state view below, less those of nested containers. With Randomize
// each enable picks a random state of States. Main thread only.
class StateViewContainer : public Engine::Scene::Component {
public:
    const std::vector<std::string>& States() const { return _states; }
    void SetStates(std::vector<std::string> states) { _states = std::move(states); }

    const std::string& State() const { return _state; }
    void SetState(std::string state);

    bool Randomize() const { return _randomize; }
    void SetRandomize(bool randomize) { _randomize = randomize; }

    // The driven views that still exist; held weakly, as they live in the container's tree.
    std::vector<std::shared_ptr<StateView<>>> Views() const;
    void SetViews(const std::vector<std::shared_ptr<StateView<>>>& views);

    // Validates every container at or below this one, nested ones first, then the
    // containers above them; each applies its stored State.
    void Validate();

protected:
    void OnEnable() override;

private:
    void ValidateOne();

    std::vector<std::string> _states;
    std::vector<std::weak_ptr<StateView<>>> _views;
    std::string _state;
    bool _randomize = false;
};

}  // namespace Core::UI
