/*
 * Wraps a helper's config as the model of its unlock window, forwarding the item, text keys and
 * icon template the window reads. It copies none of them, so what it returns follows the config.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/UI/Windows/WindowModel.h"
#include "Game/CoreKernel/Helpers/HelperConfig.h"

namespace Game::CoreKernel::Helpers {

// One showing of the window that announces a helper's unlock and hands out its supply.
class UnlockBoosterWindowModel final : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "Helpers/UnlockBoosterWindow";

    // Address tells the base model which window to open for it.
    explicit UnlockBoosterWindowModel(std::shared_ptr<HelperConfig> config)
        : WindowModel(Address), _config(std::move(config)) {}

    const std::shared_ptr<HelperConfig>& Config() const { return _config; }
    // This and the accessors below dereference the config, so they need a non-null one; the window
    // tests Config() before it fills its texts.
    const Core::Interface::Items::ItemReference& Item() const { return _config->Item(); }
    const std::string& HeaderKey() const { return _config->WindowHeaderKey(); }
    const std::string& HeaderUnlockKey() const { return _config->WindowUnlockTopHeaderKey(); }
    const Core::Common::TemplateReference& IconTemplate() const { return _config->WindowIconTemplate(); }
    const std::string& DescriptionKey() const { return _config->WindowUnlockDescriptionKey(); }

private:
    std::shared_ptr<HelperConfig> _config;
};

}  // namespace Game::CoreKernel::Helpers
