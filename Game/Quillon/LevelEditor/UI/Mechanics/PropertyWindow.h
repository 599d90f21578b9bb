#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Container/IInjectable.h"
#include "Game/Quillon/LevelEditor/Mechanics/MechanicEditorWindow.h"

namespace Game::Quillon::LevelEditor {

// A property window over one window-model class: its title, the record of its model and a
// life token for its handlers. Services arrive by injection when the board's menu opens it.
template <class TModel>
class PropertyWindow : public MechanicEditorWindowOf<TModel>, public Engine::Container::IInjectable {
public:
    PropertyWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root, const std::string& title)
        : MechanicEditorWindowOf<TModel>(std::move(root)) {
        this->SetTitle(title);
    }
    void Inject(Engine::Container::Injector&) override {}

    // The record being edited; null without a model.
    auto Record() const {
        const auto model = this->TypedModel();
        return model ? model->Data() : nullptr;
    }

protected:
    // A field's change handler that does nothing once the window is gone (a field may be
    // held beyond its window).
    template <class F>
    auto Guarded(F handler) const {
        // Constrained, so that the toolkit's overloads still tell the field kinds apart.
        return [ alive = Lifetime(), handler = std::move(handler) ](
            auto&&... values) requires std::invocable<const F&, decltype(values)...> {
            if (!alive.expired()) handler(values...);
        };
    }
    // A handler's call into the editor may end the window (a listener closing it); it
    // touches the window afterwards only while this still locks.
    std::weak_ptr<const bool> Lifetime() const { return _lifetime; }

private:
    std::shared_ptr<const bool> _lifetime = std::make_shared<const bool>(true);
};

}  // namespace Game::Quillon::LevelEditor
