#pragma once

#include <memory>

#include "Core/UI/Windows/TimeoutScreenModel.h"
#include "Core/UI/Windows/Window.h"

namespace Core::Localization {
class LocalizationModule;
}

namespace Core::UI {

// The window of a TimeoutScreenModel: the await text while the operation runs, and after the
// timeout the abort element; back, veil and close then abort (cancel the operation) and hide.
// It hides itself when the caller disposes the model's lifecycle.
class TimeoutScreen : public Window<TimeoutScreenModel> {
public:
    void SetLabels(std::shared_ptr<Core::Localization::LocalizationModule> await,
                   std::shared_ptr<Core::Localization::LocalizationModule> abort) {
        _await = std::move(await);
        _abort = std::move(abort);
    }
    bool Closable() const { return _closable; }

    // The window inputs; each is ignored until the time limit has passed.
    void OnBackButton() override;
    void OnVeilClick() override;
    void OnCloseClick() override;

protected:
    Engine::Tasks::Task<> OnInitialize() override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;
    void OnDestroy() override;

private:
    Engine::Tasks::Task<> WaitCompletion(std::shared_ptr<TimeoutScreenModel> model);
    Engine::Tasks::Task<> WaitTimeout(Engine::Tasks::CancellationToken token);
    // Cancels the operation once the time limit has passed; false before.
    bool Abort();
    void EndSession();

    std::shared_ptr<Core::Localization::LocalizationModule> _await;
    std::shared_ptr<Core::Localization::LocalizationModule> _abort;
    bool _closable = false;
    // One per showing: cancelled when the screen hides or goes, so no wait outlives it.
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _session;
};

}  // namespace Core::UI
