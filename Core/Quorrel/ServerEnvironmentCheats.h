#pragma once

#include <memory>

namespace Core::Admin {
class GroupH;
}

namespace Core::Quorrel {

class ServerConfig;

// The row of server environment buttons shared by the admin lists: "Production" and
// "Staging" set the environment with override (the device preference follows and every
// server address moves), "Unset" clears the preference and falls back to Production. The
// row's title is "!" and the environment in force; each button keeps the panel open.
std::shared_ptr<Core::Admin::GroupH> ServerEnvironmentGroup(const std::shared_ptr<ServerConfig>& config);

}  // namespace Core::Quorrel
