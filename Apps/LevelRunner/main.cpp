// Plays one level headless and prints one JSON line: a tool that drives the game for tests
// and benchmarks. Exits 0 for a win or a loss, 1 for an error.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Apps/LevelRunner/Runner/LevelRun.h"

namespace {

int Run(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    auto options = Apps::LevelRunner::ParseArguments(arguments, error);
    if (!options) {
        nlohmann::ordered_json line;
        line["level"] = nullptr;
        line["outcome"] = "error";
        line["error"] = error;
        std::puts(line.dump().c_str());
        return 1;
    }
    const std::filesystem::path content = std::filesystem::path(GAME_SOURCE_DIR) / "Content";
    if (std::filesystem::exists(content / "catalog.json")) options->contentFolder = content.string();
    const auto report = Apps::LevelRunner::RunLevel(*options);
    std::puts(report.line.c_str());
    return report.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "LevelRunner: %s\n", e.what());
        return 1;
    }
}
