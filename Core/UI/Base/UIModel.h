#pragma once

#include <memory>
#include <string>

#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/Interface/UI/UILayer.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Core::UI {

// The data of one showing: the template to show, its layer and the four phases, which the
// view completes. Destroy cancels every phase that has not ended; Dispose releases the model
// and leaves pending phases pending. A model is shown once.
class UIModel : public Core::Interface::UI::IUILifecycle, public std::enable_shared_from_this<UIModel> {
public:
    using Source = Engine::Tasks::CompletionSource<>;

    explicit UIModel(std::string viewAddress);
    ~UIModel() override;
    UIModel(const UIModel&) = delete;
    UIModel& operator=(const UIModel&) = delete;

    Engine::Tasks::Task<> ShowInitiation() const override { return ShowInitiationSource->Task(); }
    Engine::Tasks::Task<> ShowCompletion() const override { return ShowCompletionSource->Task(); }
    Engine::Tasks::Task<> HideInitiation() const override { return HideInitiationSource->Task(); }
    Engine::Tasks::Task<> HideCompletion() const override { return HideCompletionSource->Task(); }

    const std::string& ViewAddress() const { return _viewAddress; }
    Core::Interface::UI::UILayer Layer() const { return _layer; }
    void SetLayer(Core::Interface::UI::UILayer layer) { _layer = layer; }
    // Kept after disposal: it still reads as cancelled once the model was destroyed.
    const Engine::Tasks::CancellationToken& CancellationToken() const { return _token; }
    const std::shared_ptr<Engine::Tasks::CancellationTokenSource>& CancellationSource() const {
        return _cancellationSource;
    }
    void SetCancellationSource(std::shared_ptr<Engine::Tasks::CancellationTokenSource> source) {
        _cancellationSource = std::move(source);
    }

    void Destroy();
    void Dispose();

    const std::shared_ptr<Source> ShowInitiationSource = std::make_shared<Source>();
    const std::shared_ptr<Source> ShowCompletionSource = std::make_shared<Source>();
    const std::shared_ptr<Source> HideInitiationSource = std::make_shared<Source>();
    const std::shared_ptr<Source> HideCompletionSource = std::make_shared<Source>();

protected:
    // Runs on every Dispose, a repeated one included.
    virtual void OnDispose() {}

private:
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellationSource;
    std::string _viewAddress;
    Core::Interface::UI::UILayer _layer = Core::Interface::UI::UILayer::UI;
    Engine::Tasks::CancellationToken _token;
    Engine::Tasks::CancellationTokenRegistration _cancelPhases;
};

}  // namespace Core::UI
