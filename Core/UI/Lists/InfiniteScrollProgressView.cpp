/*
 * Keeps as many dot instances as there are items and marks one as current. Initialize reuses
 * surviving dots, destroys or spawns the difference and rewires the clicks; SetActive afterwards
 * repaints only when the index changes.
 */
#include "Core/UI/Lists/InfiniteScrollProgressView.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Button.h"

namespace Core::UI {

void InfiniteScrollProgressView::Initialize(int count, int activeIndex) {
    if (count < 2) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    // Dead dots must go first: they would count as present and leave the row short.
    std::erase_if(_instances, [](const auto& dot) { return !Engine::Scene::IsAlive(dot); });
    while (static_cast<int>(_instances.size()) > count) {
        Engine::Scene::Destroy(_instances.back()->GetGameObject());
        _instances.pop_back();
    }
    while (static_cast<int>(_instances.size()) < count) {
        auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(_template, GetGameObject());
        auto dot = object ? object->GetComponent<InfiniteDotProgressView>() : nullptr;
        if (!dot) {
            // A template without a dot would loop here for ever.
            if (object) Engine::Scene::Destroy(object);
            break;
        }
        _instances.push_back(std::move(dot));
    }
    std::weak_ptr<InfiniteScrollProgressView> weak = SharedFromThis<InfiniteScrollProgressView>();
    for (std::size_t i = 0; i < _instances.size(); ++i) {
        auto& dot = _instances[i];
        dot->SetActive(false);
        if (!dot->Button()) continue;
        // Reused dots still carry the listener of an earlier call, which would announce the click
        // a second time.
        dot->Button()->OnClick().RemoveAllListeners();
        const int index = static_cast<int>(i);
        dot->Button()->OnClick().AddListener([weak, index] {
            if (auto self = weak.lock(); Engine::Scene::IsAlive(self)) self->OnElementClicked(index);
        });
    }
    // Assigned directly, since SetActive returns early on an unchanged index and would leave the
    // dots all off after the loop above.
    _currentIndex = activeIndex;
    UpdateDots();
}

void InfiniteScrollProgressView::SetActive(int index) {
    if (index == _currentIndex) return;
    _currentIndex = index;
    UpdateDots();
}

void InfiniteScrollProgressView::UpdateDots() {
    for (std::size_t i = 0; i < _instances.size(); ++i)
        if (Engine::Scene::IsAlive(_instances[i]))
            _instances[i]->SetActive(static_cast<int>(i) == _currentIndex);
}

}  // namespace Core::UI
