#pragma once

#include <memory>
#include <string>

#include "Core/UI/Lists/ListViewComponent.h"

namespace Engine::UI {
class Text;
}

namespace Core::UI {

// A list row that shows its model as one line of text.
class TextListElement final : public ListViewComponent<std::string> {
public:
    void SetLabel(std::shared_ptr<Engine::UI::Text> label) { _label = std::move(label); }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;
    void OnDestroyed() override { _label.reset(); }

private:
    std::shared_ptr<Engine::UI::Text> _label;
};

}  // namespace Core::UI
