#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Core/UI/Windows/WindowModel.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Core::GDPR {

// The model of the in-game consent window: the window completes Completion with the
// player's answer (true: accepted; false: closed without accepting).
class GDPRWindowModel : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "GDPR/Screens/ConsentWindow";

    GDPRWindowModel()
        : WindowModel(Address), _completion(std::make_shared<Engine::Tasks::CompletionSource<bool>>()) {}

    const std::shared_ptr<Engine::Tasks::CompletionSource<bool>>& Completion() const { return _completion; }

    // What the privacy-policy link opens.
    void SetPrivacyAction(std::function<void()> action) { _privacy = std::move(action); }
    void ShowPrivacy() const {
        auto privacy = _privacy;
        if (privacy) privacy();
    }

private:
    std::shared_ptr<Engine::Tasks::CompletionSource<bool>> _completion;
    std::function<void()> _privacy;
};

}  // namespace Core::GDPR
