#pragma once

#include <memory>

#include "Core/UI/Windows/Window.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindowModel.h"

namespace Core::Localization {
class LocalizationModule;
}
namespace Engine::UI {
class Image;
}

namespace Game::Quillon::FeatureUnlock {

// Introduces a feature: its name as the title, its description (the node is hidden when the
// key is blank) and its icon, loaded from the config's icon sprite into an image.
class FeatureUnlockWindow : public Core::UI::Window<FeatureUnlockWindowModel> {
public:
    struct Views {
        std::shared_ptr<Core::Localization::LocalizationModule> title;
        std::shared_ptr<Core::Localization::LocalizationModule> description;
        std::shared_ptr<Engine::UI::Image> icon;
    };
    // Held weakly: they live in the window's tree.
    void SetViews(const Views& views);

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::Localization::LocalizationModule> _title;
    std::weak_ptr<Core::Localization::LocalizationModule> _description;
    std::weak_ptr<Engine::UI::Image> _icon;
};

}  // namespace Game::Quillon::FeatureUnlock
