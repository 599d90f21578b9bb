#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/UI/Hud/Widget.h"

namespace Engine::UI {
class Text;
}

namespace Core::UI {

// A counter pill of the top bar (coins, hard currency, lives): a bold number beside its icon.
// Hidden takes it off the bar, the partial states dim it, Highlight enlarges it.
class HUDCounterWidget final : public Widget {
public:
    std::string ID() const override { return _id; }
    void SetID(std::string id) { _id = std::move(id); }
    void SetLabel(const std::shared_ptr<Engine::UI::Text>& label) { _label = label; }
    void SetValue(int value);
    int Value() const { return _value; }

protected:
    void OnEnable() override;
    void OnUpdateState(bool instant) override;

private:
    void Present();

    std::string _id;
    // In the widget's own tree.
    std::weak_ptr<Engine::UI::Text> _label;
    int _value = 0;
};

}  // namespace Core::UI
