#pragma once

#include <memory>

#include "Core/HardSoftUpdate/HardSoftUpdateModel.h"
#include "Core/UI/Windows/Window.h"

namespace Core::Common {
class StoreConfig;
}
namespace Core::Localization {
class LocalizationModule;
}

namespace Core::HardSoftUpdate {

class HardSoftUpdateManager;

// The update window: the model's text and a button to the store page, which leaves the
// window open. A soft prompt closes as a window does; a hard one has no close button and
// ignores the back key and the veil.
class HardSoftUpdateWindow final : public Core::UI::Window<HardSoftUpdateModel> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<HardSoftUpdateManager> manager,
             std::shared_ptr<Core::Common::StoreConfig> store) {
        _manager = std::move(manager);
        _store = std::move(store);
    }
    void SetText(std::shared_ptr<Core::Localization::LocalizationModule> text) { _text = std::move(text); }
    const std::shared_ptr<Core::Localization::LocalizationModule>& Text() const { return _text; }

    void GoToStore();
    void OnBackButton() override;
    void OnVeilClick() override;
    void OnCloseClick() override;

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;

private:
    bool Hard() const;

    std::shared_ptr<HardSoftUpdateManager> _manager;
    std::shared_ptr<Core::Common::StoreConfig> _store;
    std::shared_ptr<Core::Localization::LocalizationModule> _text;
};

}  // namespace Core::HardSoftUpdate
