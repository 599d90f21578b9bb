/*
 * Connects a composed game to a development server that runs inside the test process. ServerRun
 * starts the server and reports a local network to the game, while ShippedServersOn builds the
 * server configuration that leads there. Create the ServerRun first, since its port goes into the
 * configuration, and keep it alive as long as the game.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Apps/DevServer/Server/DevServer.h"
#include "Apps/Game/Composition/GameComposition.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Network.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/Testing/TestPaths.h"

namespace Apps::Game::Composition::Testing {

// The shipped server configuration with its staging addresses on the in-process
// development server's port.
inline std::shared_ptr<Core::Quorrel::ServerConfig> ShippedServersOn(int port, bool staging) {
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "Content" /
                     (std::string(Apps::Game::Composition::GameComposition::ServerSettings) + ".json"));
    std::ostringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    const std::string shipped = "127.0.0.1:" + std::to_string(Apps::DevServer::DevServer::DefaultPort);
    // The port is swapped in the raw text before parsing, so every field that holds the default
    // address is moved.
    for (auto at = json.find(shipped); at != std::string::npos; at = json.find(shipped, at))
        json.replace(at, shipped.size(), "127.0.0.1:" + std::to_string(port));
    auto config = Core::Quorrel::ServerConfig::FromJson(
        json, std::make_shared<Engine::Prefs::Preferences>(Engine::Device::DataFolder::Path()));
    // Without the flag, the environment is left as the configuration itself chooses it.
    if (staging) config->Force(Core::Quorrel::Environment::Staging);
    return config;
}

// The network override is shared by the process, so two runs must not overlap: the first to end
// would clear it for both.
struct ServerRun {
    explicit ServerRun(const std::string& name,
                       std::filesystem::path content = std::filesystem::path(GAME_SOURCE_DIR) / "Content" /
                                                       "DevServer") {
        Apps::DevServer::DevServerOptions options;
        // Port 0 lets the system pick a free port; the real one is read from Port() after the
        // start.
        options.port = 0;
        options.data = Engine::Testing::ScratchFolder() / (name + "-server");
        options.content = std::move(content);
        options.reset = true;
        server = std::make_unique<Apps::DevServer::DevServer>(options);
        server->Start();
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
    }
    ~ServerRun() { Engine::Device::Network::SetOverride(std::nullopt); }
    std::unique_ptr<Apps::DevServer::DevServer> server;
};

}  // namespace Apps::Game::Composition::Testing
