#pragma once

#include <memory>

#include "Core/UI/TimeoutScreenModel.h"
#include "Core/UI/UIComponent.h"

namespace Core::Localization {
class LocalizationModule;
}

namespace Core::UI {

// The view of a TimeoutScreenModel: the await text while the operation runs, and after the
// timeout the abort element; back, veil and close then abort (cancel the operation) and hide.
// It hides itself when the caller disposes the model's lifecycle.
class TimeoutScreen : public UIComponent<TimeoutScreenModel> {
public:
    void SetLabels(std::shared_ptr<Core::Localization::LocalizationModule> await,
                   std::shared_ptr<Core::Localization::LocalizationModule> abort) {
        _await = std::move(await);
        _abort = std::move(abort);
    }
    bool Closable() const { return _closable; }

    // The window inputs; each is ignored until the time limit has passed.
    virtual void OnBackButton();
    virtual void OnVeilClick();
    virtual void OnCloseClick();

protected:
    Engine::Tasks::Task<> OnInitialize() override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;
    void OnDestroy() override;

private:
    Engine::Tasks::Task<> WaitCompletion(std::shared_ptr<TimeoutScreenModel> model);
    Engine::Tasks::Task<> WaitTimeout(Engine::Tasks::CancellationToken token);
    void Abort();
    void EndSession();

    std::shared_ptr<Core::Localization::LocalizationModule> _await;
    std::shared_ptr<Core::Localization::LocalizationModule> _abort;
    bool _closable = false;
    // One per showing: cancelled when the screen hides or goes, so no wait outlives it.
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _session;
};

}  // namespace Core::UI
