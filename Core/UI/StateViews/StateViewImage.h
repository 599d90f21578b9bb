#pragma once

#include <memory>

#include "Core/UI/StateViews/StateView.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"

namespace Core::UI {

class StateViewImageData : public StateViewData {
public:
    std::shared_ptr<Engine::Render::Sprite> Sprite;
};

// Sets a UI image's sprite, then sizes the image to it when SetNativeSize is on.
class StateViewImage final : public StateView<Engine::UI::Image, StateViewImageData> {
public:
    bool SetNativeSize() const { return _setNativeSize; }
    void SetSetNativeSize(bool on) { _setNativeSize = on; }

protected:
    void Apply(Engine::UI::Image& target, const StateViewImageData& data) override;

private:
    bool _setNativeSize = false;
};

}  // namespace Core::UI
