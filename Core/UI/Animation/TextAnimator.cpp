#include "Core/UI/Animation/TextAnimator.h"

#include "Engine/Runtime/Time.h"
#include "Engine/Text/Utf8.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

void TextAnimator::Animate(const std::string& text) {
    _textValue = Engine::Text::Utf8::Decode(text);
    _index = 0;
    Step();
}

void TextAnimator::Step() {
    if (_text) _text->SetText(Engine::Text::Utf8::Encode(std::u32string_view(_textValue).substr(0, _index)));
    _index = (_index + 1) % (_textValue.size() + 1);
    _wait = STEP;
}

void TextAnimator::Awake() {
    if (!_text) _text = GetComponentInChildren<Engine::UI::Text>(true);
}

void TextAnimator::OnEnable() {
    // The text shown at this moment is the whole to reveal (a partial one after a disable
    // in the middle of the sequence).
    Animate(_text ? _text->GetText() : std::string());
}

void TextAnimator::Update() {
    _wait -= Engine::Runtime::Time::DeltaTime();
    // A microsecond's slack, so float steps of exactly 0.3 s are not a frame late.
    if (_wait <= 1e-6f) Step();
}

void TextAnimator::OnDestroy() {
    _text.reset();
}

}  // namespace Core::UI
