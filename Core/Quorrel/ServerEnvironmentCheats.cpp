/*
 * Builds the admin row that switches the server environment and shows it in the title. One lambda
 * makes all the buttons, and a press changes the configuration first and then rewrites the title
 * from it.
 */
#include "Core/Quorrel/ServerEnvironmentCheats.h"

#include <optional>
#include <string>
#include <vector>

#include "Core/Admin/Button.h"
#include "Core/Admin/Group.h"
#include "Core/Quorrel/ServerConfig.h"

namespace Core::Quorrel {

namespace {

std::string Title(const ServerConfig* config) {
    return "!" + std::string(EnvironmentName(config ? config->Environment() : Environment::Production));
}

}  // namespace

std::shared_ptr<Core::Admin::GroupH> ServerEnvironmentGroup(const std::shared_ptr<ServerConfig>& config) {
    std::weak_ptr<ServerConfig> weakConfig = config;
    // The group owns its buttons, so they reach it weakly.
    auto weakGroup = std::make_shared<std::weak_ptr<Core::Admin::GroupH>>();
    // The buttons are made before their group exists, so each captures a shared cell that is
    // filled once the group is built.
    auto button = [&](std::string label, std::optional<Environment> environment) {
        return std::make_shared<Core::Admin::Button>(std::move(label), [weakConfig, weakGroup, environment] {
            auto held = weakConfig.lock();
            // The buttons do not keep the configuration alive; once it is gone, a press changes
            // nothing and the title stays.
            if (!held) return Core::Admin::CheatAction::None;
            if (environment) {
                held->Set(*environment, true);
            } else {
                held->Unset();
            }
            if (auto group = weakGroup->lock()) group->SetTitle(Title(held.get()));
            return Core::Admin::CheatAction::None;
        });
    };
    auto group = std::make_shared<Core::Admin::GroupH>(std::vector<std::shared_ptr<Core::Admin::CheatItem>>{
        button("Production", Environment::Production), button("Staging", Environment::Staging),
        button("Unset", std::nullopt)});
    *weakGroup = group;
    group->SetTitle(Title(config.get()));
    return group;
}

}  // namespace Core::Quorrel
