#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Component.h"

namespace Engine::UI {
class Text;
}

namespace Core::UI {

// Reveals a label's text one character more every 0.3 s of scaled time, in an endless
// loop from the empty text to the whole (typing, or dots that grow while loading).
class TextAnimator : public Engine::Scene::Component {
public:
    static constexpr float STEP = 0.3f;

    void SetText(std::shared_ptr<Engine::UI::Text> text) { _text = std::move(text); }
    // Starts the sequence over with this text.
    void Animate(const std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Step();

    std::shared_ptr<Engine::UI::Text> _text;
    std::u32string _textValue;
    std::size_t _index = 0;
    float _wait = 0.f;
};

}  // namespace Core::UI
