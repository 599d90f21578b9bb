#include "Apps/LevelRunner/Runner/LevelRun.h"

#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Apps/Game/Composition/GameComposition.h"
#include "Engine/Host/EngineHost.h"
#include "Game/Quillon/BotConfigs.h"
#include "Game/Quillon/LevelAutopilot.h"
#include "Game/Quillon/LevelData.h"
#include "Game/Quillon/LevelSession.h"
#include "Game/Quillon/LevelSessionInput.h"
#include "Game/Quillon/QuillonGameContext.h"
#include "Game/Quillon/QuillonGameplayManager.h"

namespace Apps::LevelRunner {

using ::Game::Interface::Quillon::Direction;
using ::Game::Quillon::LevelSession;
using ::Game::Quillon::LevelSessionResult;

namespace {

constexpr float FrameSeconds = 1.f / 60.f;

double Rounded(float value, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::round(static_cast<double>(value) * scale) / scale;
}

std::string Line(const RunOptions& options, const LevelSessionResult& result) {
    nlohmann::ordered_json line;
    line["level"] = options.level;
    line["seed"] = options.seed;
    line["outcome"] = result.outcome;
    line["fill"] = Rounded(result.fill, 3);
    line["time"] = Rounded(result.time, 2);
    line["ticks"] = result.ticks;
    if (result.outcome == "error") line["error"] = result.error;
    return line.dump();
}

std::optional<float> ParseNumber(std::string_view text) {
    try {
        std::size_t used = 0;
        const std::string copy(text);
        const float value = std::stof(copy, &used);
        if (used != copy.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

LevelSessionResult Play(const RunOptions& options) {
    LevelSessionResult failed;
    failed.outcome = "error";
    std::shared_ptr<::Game::Quillon::LevelData> level;
    try {
        level = LevelSession::LoadLevel(options.level, options.contentFolder);
    } catch (const std::exception& e) {
        failed.error = e.what();
        return failed;
    }
    // The engine and the application's containers as the game builds them headless; the
    // level scene goes under them.
    Engine::Host::HostOptions hostOptions;
    hostOptions.headless = true;
    hostOptions.contentFolder = options.contentFolder;
    auto host = Engine::Host::EngineHost::Create(hostOptions);
    auto game = ::Apps::Game::Composition::GameComposition::Build(nullptr, host->Audio());
    LevelSession::Options sessionOptions;
    sessionOptions.parent = game->Project();
    sessionOptions.level = level;
    sessionOptions.levelName = options.level;
    sessionOptions.seed = options.seed;
    sessionOptions.settings.botConfigs = ::Game::Quillon::BotConfigs::FromAsset(
        ::Game::Quillon::BotConfigs::Address, sessionOptions.settings.botConfigs);
    auto session = LevelSession::Create(std::move(sessionOptions));
    ::Game::Quillon::LevelAutopilot autopilot;
    std::size_t nextSwipe = 0;
    // A route's times count from the start of play (the end of the countdown).
    std::optional<float> playStart;
    session->Start();
    while (!session->Ended()) {
        const auto context = session->Context();
        const float levelTime = context ? context->TimePassed() : 0.f;
        if (static_cast<float>(session->Ticks()) * FrameSeconds > options.maxSeconds + 5.f ||
            levelTime > options.maxSeconds) {
            failed.error = fmt::format("The level was still running after {} s", options.maxSeconds);
            failed.fill = context ? context->CurrentFillPercent() : 0.f;
            failed.time = std::max(0.f, levelTime);
            failed.ticks = session->Ticks();
            session->Close();
            game->Shutdown();
            return failed;
        }
        const auto gameplay = session->Gameplay();
        if (gameplay && gameplay->IsStarted()) {
            if (!playStart) playStart = levelTime;
            while (nextSwipe < options.route.size() &&
                   options.route[nextSwipe].time <= levelTime - *playStart) {
                session->Input()->SetInput(
                    ::Game::Quillon::LevelAutopilot::InputFor(options.route[nextSwipe].direction), true);
                ++nextSwipe;
            }
            if (options.autopilot) autopilot.Steer(*session);
        }
        session->Step(FrameSeconds);
    }
    LevelSessionResult result = *session->Result();
    session->Close();
    game->Shutdown();
    return result;
}

}  // namespace

RunReport RunLevel(const RunOptions& options) {
    LevelSessionResult result;
    try {
        result = Play(options);
    } catch (const std::exception& e) {
        result = {};
        result.outcome = "error";
        result.error = e.what();
    }
    return {Line(options, result), result.outcome == "error" ? 1 : 0};
}

std::vector<RouteStep> ParseRoute(std::string_view text) {
    std::vector<RouteStep> route;
    bool more = !text.empty();
    while (more) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        more = comma != std::string_view::npos;
        text = more ? text.substr(comma + 1) : std::string_view{};
        const std::size_t at = entry.find('@');
        RouteStep step;
        if (at == 1) {
            switch (entry[0]) {
                case 'U':
                    step.direction = Direction::Up;
                    break;
                case 'D':
                    step.direction = Direction::Down;
                    break;
                case 'L':
                    step.direction = Direction::Left;
                    break;
                case 'R':
                    step.direction = Direction::Right;
                    break;
                default:
                    break;
            }
        }
        const auto time = at == 1 ? ParseNumber(entry.substr(2)) : std::nullopt;
        if (step.direction == Direction::None || !time || *time < 0.f ||
            (!route.empty() && *time < route.back().time)) {
            throw std::invalid_argument(fmt::format("Bad route entry '{}'", entry));
        }
        step.time = *time;
        route.push_back(step);
    }
    return route;
}

std::optional<RunOptions> ParseArguments(const std::vector<std::string>& arguments, std::string& error) {
    RunOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        try {
            if (arg == "--seed" && hasValue) {
                std::size_t used = 0;
                options.seed = std::stoi(arguments[++i], &used);
                if (used != arguments[i].size()) throw std::invalid_argument("seed");
            } else if (arg == "--route" && hasValue) {
                options.route = ParseRoute(arguments[++i]);
            } else if (arg == "--autopilot") {
                options.autopilot = true;
            } else if (arg == "--max-seconds" && hasValue) {
                const auto seconds = ParseNumber(arguments[++i]);
                if (!seconds || *seconds <= 0.f) throw std::invalid_argument("max-seconds");
                options.maxSeconds = *seconds;
            } else if (arg.rfind("--", 0) != 0 && options.level.empty()) {
                options.level = arg;
            } else {
                error = fmt::format("Unexpected argument '{}'", arg);
                return std::nullopt;
            }
        } catch (const std::exception&) {
            error = fmt::format("Bad value for '{}'", arg);
            return std::nullopt;
        }
    }
    if (options.level.empty()) {
        error =
            "Usage: LevelRunner <level file or catalog address> [--seed N] [--route \"R@0,D@1.5\"] "
            "[--autopilot] [--max-seconds S]";
        return std::nullopt;
    }
    return options;
}

}  // namespace Apps::LevelRunner
