#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Lists/InfiniteDotProgressView.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"

namespace Core::UI {

// The row of dots under a carousel: one per distinct item, the current one "on"; a click on
// a dot announces its index.
class InfiniteScrollProgressView final : public Engine::Scene::Component {
public:
    // The dot's template address (a template with an InfiniteDotProgressView on its root).
    void SetTemplate(std::string address) { _template = std::move(address); }

    // Fewer than 2 dots hide the row.
    void Initialize(int count, int activeIndex);
    void SetActive(int index);
    int CurrentIndex() const { return _currentIndex; }
    const std::vector<std::shared_ptr<InfiniteDotProgressView>>& Dots() const { return _instances; }

    Engine::Runtime::Signal<int> ElementClicked;

private:
    void UpdateDots();
    void OnElementClicked(int index) { ElementClicked.Invoke(index); }

    std::string _template;
    std::vector<std::shared_ptr<InfiniteDotProgressView>> _instances;
    int _currentIndex = 0;
};

}  // namespace Core::UI
