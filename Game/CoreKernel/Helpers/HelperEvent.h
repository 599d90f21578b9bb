/*
 * Defines the messages that tell of helpers being applied, bought, unlocked and highlighted. The
 * type string says what happened, and the constructor used decides which of two payloads is
 * filled, a config or a bare item. The other one stays at its default, so a listener has to know
 * from the type which to read.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Game/CoreKernel/Helpers/HelperConfig.h"

namespace Game::CoreKernel::Helpers {

// Carries the helper's config, or only its item for the highlight tutorial events.
class HelperEvent : public Core::Events::EventOf<HelperEvent> {
public:
    // Listeners register under these same strings, as HelperButton does, so sender and listener
    // should both use the constant.
    static constexpr const char* APPLY = "HelperEvent.APPLY";
    static constexpr const char* UNLOCK = "HelperEvent.UNLOCK";
    static constexpr const char* UNLOCKED = "HelperEvent.UNLOCKED";
    static constexpr const char* SHOW_BUY_WINDOW = "HelperEvent.SHOW_BUY_WINDOW";
    static constexpr const char* BOUGHT_FOR_COINS = "HelperEvent.BOUGHT_FOR_COINS";
    static constexpr const char* BOUGHT_FOR_ADS = "HelperEvent.BOUGHT_FOR_ADS";
    static constexpr const char* SHOW_UNLOCK_WINDOW = "HelperEvent.SHOW_UNLOCK_WINDOW";
    static constexpr const char* CLICK_UNLOCK_WINDOW = "HelperEvent.CLICK_UNLOCK_WINDOW";
    static constexpr const char* HIGHLIGHT = "HelperEvent.HIGHLIGHT";
    static constexpr const char* REMOVE_HIGHLIGHT = "HelperEvent.REMOVE_HIGHLIGHT";
    static constexpr const char* SHOW_HIGHLIGHT_TUTORIAL = "HelperEvent.SHOW_HIGHLIGHT_TUTORIAL";
    static constexpr const char* HIDE_HIGHLIGHT_TUTORIAL = "HelperEvent.HIDE_HIGHLIGHT_TUTORIAL";

    // Leaves HelperReference empty; a listener takes the item from the config instead.
    HelperEvent(std::string type, std::shared_ptr<HelperConfig> config)
        : EventOf(std::move(type)), _config(std::move(config)) {}
    // Leaves Config null. HelperButton compares this item with its own to find the button meant.
    HelperEvent(std::string type, Core::Interface::Items::ItemReference helper)
        : EventOf(std::move(type)), _helperReference(std::move(helper)) {}

    const std::shared_ptr<HelperConfig>& Config() const { return _config; }
    const Core::Interface::Items::ItemReference& HelperReference() const { return _helperReference; }

    // Publishes both getters under fixed names, which are plain strings and don't follow a renamed
    // method.
    static void DescribeMembers(Core::Events::EventMembers<HelperEvent>& members) {
        members.Property("Config", &HelperEvent::Config);
        members.Property("HelperReference", &HelperEvent::HelperReference);
    }

private:
    std::shared_ptr<HelperConfig> _config;
    Core::Interface::Items::ItemReference _helperReference;
};

}  // namespace Game::CoreKernel::Helpers
