// The local development server: a stand-in of the game's online services on 127.0.0.1 for
// tests and for playing against on this machine.
//   DevServer [--port N] [--data FOLDER] [--reset]
// It serves Content/DevServer read-only and keeps what it is sent in the data folder
// (build/dev-server of the source tree unless told otherwise). Ctrl-C stops it.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Apps/DevServer/Server/DevServer.h"
#include "Engine/Log/Log.h"

int main(int argc, char** argv) {
    Apps::DevServer::DevServerOptions options;
    const std::filesystem::path source(GAME_SOURCE_DIR);
    options.data = source / "build" / "dev-server";
    options.content = source / "Content" / "DevServer";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            options.port = std::atoi(argv[++i]);
        } else if (arg == "--data" && i + 1 < argc) {
            options.data = argv[++i];
        } else if (arg == "--reset") {
            options.reset = true;
        } else {
            std::fprintf(stderr, "usage: DevServer [--port N] [--data FOLDER] [--reset]\n");
            return 2;
        }
    }
    if (options.port < 0 || options.port > 65535) {
        std::fprintf(stderr, "the port is 1 to 65535 (0 for any free one)\n");
        return 2;
    }
    // The server's threads inherit the blocked signals; this thread waits for them.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    try {
        Apps::DevServer::DevServer server(options);
        server.Start();
        Engine::Log::Info(fmt::format("[DevServer] Listening on {} (data: {})", server.Url(),
                                      std::filesystem::absolute(options.data).string()));
        int signal = 0;
        sigwait(&stopping, &signal);
        Engine::Log::Info("[DevServer] Stopping");
        server.Stop();
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[DevServer] {}", error.what()));
        return 1;
    }
    return 0;
}
