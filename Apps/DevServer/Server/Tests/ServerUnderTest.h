#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Apps/DevServer/Server/DevServer.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/Testing/TestPaths.h"

// The development server on a free port over the shipped fixtures and a data folder of the
// test's own, with a client that speaks to it.
struct ServerUnderTest {
    explicit ServerUnderTest(const std::string& name, bool reset = true)
        : data(Engine::Testing::ScratchFolder() / name) {
        if (reset) std::filesystem::remove_all(data);
        Restart(false);
    }

    // A new server over the same data folder.
    void Restart(bool reset) {
        client.reset();
        server.reset();
        Apps::DevServer::DevServerOptions options;
        options.port = 0;
        options.data = data;
        options.content = std::filesystem::path(GAME_SOURCE_DIR) / "Content" / "DevServer";
        options.reset = reset;
        server = std::make_unique<Apps::DevServer::DevServer>(options);
        server->Start();
        client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
        client->set_read_timeout(20, 0);
    }

    httplib::Result Post(const std::string& path, const std::string& body,
                         const std::string& type = "application/json") {
        return client->Post(path.c_str(), body, type.c_str());
    }
    httplib::Result Get(const std::string& path) { return client->Get(path.c_str()); }
    static nlohmann::ordered_json Json(const httplib::Result& result) {
        return nlohmann::ordered_json::parse(result->body);
    }

    std::filesystem::path data;
    std::unique_ptr<Apps::DevServer::DevServer> server;
    std::unique_ptr<httplib::Client> client;
};
