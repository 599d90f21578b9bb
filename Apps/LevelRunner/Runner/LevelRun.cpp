/*
 * Turns command-line words into run options, and run options into a JSON line and an exit code.
 * ParseArguments reads the words and leaves route text to ParseRoute; RunLevel hands the options
 * to Play and formats what comes back. Play loads the level, points the data folder at a temporary
 * one, builds the host, the game and the session in that order, then feeds input before each fixed
 * step until the level ends or a time limit passes. A failure on the way becomes a result with
 * outcome "error", so the caller still gets a line to print.
 */
#include "Apps/LevelRunner/Runner/LevelRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/LevelSession/LevelAutopilot.h"
#include "Apps/LevelSession/LevelSession.h"
#include "Apps/LevelSession/LevelSessionInput.h"
#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Interface/Setup/SetupID.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/UI/Lists/ListView.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/GameObject.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/CoreKernel/Tricks/TrickButton.h"
#include "Game/CoreKernel/Tricks/TricksManager.h"
#include "Game/CoreKernel/Tricks/TricksPanel.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/Bot/BotConfigs.h"
#include "Game/Quillon/UI/Hud/QuillonTricks.h"

namespace Apps::LevelRunner {

using ::Game::Interface::Quillon::Direction;
using ::Game::Quillon::LevelSession;
using ::Game::Quillon::LevelSessionResult;

namespace {

// Both the step handed to the host and the session and the factor that turns ticks into seconds
// for the time limit, so the two must stay the same value.
constexpr float FrameSeconds = 1.f / 60.f;

// The value is widened to double before scaling, so the JSON shows the short decimal and not the
// float's tail: 0.1f at 3 digits prints as 0.1, not 0.10000000149.
double Rounded(float value, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::round(static_cast<double>(value) * scale) / scale;
}

// The first booster at the end of a run that taps it.
struct TrickReport {
    // Taken from the tricks manager, while the other two fields come from the button; either
    // source may be missing, and then its fields keep these defaults.
    int used = 0;
    int held = 0;
    std::string state;
};

// The trick part is filled by Play's closing step when the route holds a tap; a run that fails
// earlier leaves it empty, and the JSON then has no "tricks" key.
struct PlayResult {
    LevelSessionResult level;
    std::optional<TrickReport> trick;
};

// An ordered object keeps the keys in the order they are set here; a plain JSON object would sort
// them by name.
std::string Line(const RunOptions& options, const PlayResult& result) {
    nlohmann::ordered_json line;
    line["level"] = options.level;
    line["seed"] = options.seed;
    line["outcome"] = result.level.outcome;
    line["fill"] = Rounded(result.level.fill, 3);
    line["time"] = Rounded(result.level.time, 2);
    line["ticks"] = result.level.ticks;
    if (result.level.outcome == "error") line["error"] = result.level.error;
    if (result.trick)
        line["tricks"] = {
            {"used", result.trick->used}, {"held", result.trick->held}, {"state", result.trick->state}};
    return line.dump();
}

// A data folder of the run's own for the new player's profile, removed when the run ends; the
// folder in use before comes back.
class RunFolder {
public:
    // The old path is read in the initializer list, before SetPath replaces it, and the new folder
    // exists before it becomes the current one. The random suffix keeps runs at the same time
    // apart.
    RunFolder() : _previous(Engine::Device::DataFolder::Path()) {
        std::random_device random;
        _path = std::filesystem::temp_directory_path() /
                fmt::format("LevelRunner-{:08x}{:08x}", random(), random());
        std::filesystem::create_directories(_path);
        Engine::Device::DataFolder::SetPath(_path);
    }
    // The old path comes back first, so the data folder never names a directory that is being
    // deleted. The error_code overload reports a failed removal without throwing, as an exception
    // leaving a destructor would end the program.
    ~RunFolder() {
        Engine::Device::DataFolder::SetPath(_previous);
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would restore the path and delete the folder a second time, while the first owner may
    // still be using it.
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

private:
    std::filesystem::path _previous;
    std::filesystem::path _path;
};

// The player's profile, as the game's start sequence sets it up (a new player: the game's
// first grant); items, rewards and unlocks read it. The file is read on a worker thread, so
// the wait is bounded by the wall clock: an optimised build's headless frames outrun any
// frame budget on a busy machine.
void InstallProfile(Engine::Host::EngineHost& host, const ::Apps::Game::Composition::GameComposition& game) {
    auto setups = game.Project()->Resolve<Core::Interface::Setup::ISetupManager>();
    auto setup = setups->Setup({Core::Interface::Setup::SetupID::Profile}, nullptr);
    // Frames are stepped while the worker reads, so work that completes on the main thread can go
    // on. False means that the wait ran out, which ends the run as an error.
    if (!Engine::Runtime::StepUntil([&] { return setup.IsCompleted(); }, [&] { host.Step(FrameSeconds); }))
        throw std::runtime_error("The player profile was not set up");
    setup.Result();
}

// Unlocks every booster of the level and gives the player `amount` of each.
void GiveTricks(Engine::Container::Container& scene, Engine::Container::Container& project, int amount) {
    // Tricks and items are both required and the function does nothing without them; the unlock
    // manager is optional.
    const auto tricks = scene.TryResolve<::Game::CoreKernel::Tricks::TricksManager>();
    const auto items = project.TryResolve<Core::Items::ItemManager>();
    const auto unlocks = project.TryResolve<::Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>();
    if (!tricks || !items) return;
    for (const auto& trick : tricks->GetAvailableTricks()) {
        if (unlocks && !unlocks->IsUnlocked(trick->FeatureID())) unlocks->Unlock(trick->FeatureID());
        // With an amount of 0, as in a route that taps but was given no --trick-items, the
        // boosters are unlocked and nothing is added to what the player holds.
        if (amount > 0)
            items->Apply(std::make_shared<Core::Items::Transaction>(
                Core::Interface::Items::TransactionType::Free,
                std::make_shared<Core::Items::ConsumablePack>(trick->Item(), amount), "level_runner"));
    }
}

// Null when there is no panel, no button list or no active button, so callers must test the
// result. It is looked up again at each use instead of being kept across frames.
std::shared_ptr<::Game::CoreKernel::Tricks::TrickButton> FirstTrick(
    const std::shared_ptr<::Game::CoreKernel::Tricks::TricksPanel>& panel) {
    if (!panel || !panel->TrickButtons()) return nullptr;
    const auto buttons = panel->TrickButtons()->ActiveInstances<::Game::CoreKernel::Tricks::TrickButton>();
    return buttons.empty() ? nullptr : buttons.front();
}

std::optional<float> ParseNumber(std::string_view text) {
    try {
        std::size_t used = 0;
        const std::string copy(text);
        const float value = std::stof(copy, &used);
        // stof stops at the first character it cannot use, so "1.5x" yields 1.5 with used = 3 of 4
        // and is refused here. It also accepts "inf" and "nan", which would defeat the later
        // comparisons of times.
        if (used != copy.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

PlayResult Play(const RunOptions& options) {
    PlayResult outcome;
    // An alias into the value to be returned. The outcome starts as "error", so the early returns
    // need to fill in only the details; a finished level overwrites the whole struct.
    LevelSessionResult& failed = outcome.level;
    failed.outcome = "error";
    std::shared_ptr<::Game::Quillon::LevelData> level;
    try {
        // Loaded before anything is built, so a bad level name returns without a temporary folder
        // or a host to undo.
        level = LevelSession::LoadLevel(options.level, options.contentFolder);
    } catch (const std::exception& e) {
        failed.error = e.what();
        return outcome;
    }
    // Declared before the host, the game and the session: locals are destroyed in reverse order,
    // so the folder outlives them and is removed last.
    RunFolder folder;
    // The engine and the application's containers as the game builds them headless, with
    // the player's profile; the level scene goes under them.
    Engine::Host::HostOptions hostOptions;
    hostOptions.headless = true;
    hostOptions.contentFolder = options.contentFolder;
    auto host = Engine::Host::EngineHost::Create(hostOptions);
    auto game = ::Apps::Game::Composition::GameComposition::Build(nullptr, host->Audio());
    InstallProfile(*host, *game);
    LevelSession::Options sessionOptions;
    sessionOptions.parent = game->Project();
    sessionOptions.level = level;
    sessionOptions.levelName = options.level;
    sessionOptions.seed = options.seed;
    sessionOptions.settings.botConfigs = ::Game::Quillon::BotConfigs::FromAsset(
        ::Game::Quillon::BotConfigs::Address, sessionOptions.settings.botConfigs);
    auto session = LevelSession::Create(std::move(sessionOptions));
    ::Game::Quillon::LevelAutopilot autopilot;
    // Index of the first route step not yet carried out. One cursor is enough because ParseRoute
    // refuses times that go backwards.
    std::size_t nextSwipe = 0;
    // A route's times count from the start of play (the end of the countdown).
    std::optional<float> playStart;
    session->Start();
    // Decides whether the result carries a trick report. Items alone, without a tap in the route,
    // still bring up the panel but add no report.
    const bool tapsTricks = std::any_of(options.route.begin(), options.route.end(),
                                        [](const RouteStep& step) { return step.trick; });
    std::shared_ptr<Engine::Scene::GameObject> panelNode;
    std::shared_ptr<::Game::CoreKernel::Tricks::TricksPanel> panel;
    if (session->Scene() && (tapsTricks || options.trickItems > 0)) {
        GiveTricks(*session->Scene(), *game->Project(), options.trickItems);
        // The boosters panel as the level screen shows it, without the screen.
        panelNode = Engine::Scene::GameObject::CreateUI("tricks_panel");
        panel = ::Game::Quillon::QuillonTricks::AddPanel(panelNode, *session->Scene());
    }
    // Shared by both ways out of the loop. The order matters: the button and the tricks manager
    // are read first, then the panel goes, then the session whose scene it was built on, and the
    // game last.
    const auto finish = [&] {
        if (tapsTricks) {
            TrickReport report;
            if (const auto button = FirstTrick(panel)) {
                report.held = button->Amount();
                report.state = ::Game::CoreKernel::Tricks::TrickButton::StateName(button->State());
            }
            if (const auto scene = session->Scene())
                if (const auto tricks = scene->TryResolve<::Game::CoreKernel::Tricks::TricksManager>())
                    report.used = tricks->TricksUsedCount();
            outcome.trick = report;
        }
        panel.reset();
        if (panelNode) Engine::Scene::DestroyImmediate(panelNode);
        panelNode.reset();
        session->Close();
        game->Shutdown();
    };
    while (!session->Ended()) {
        const auto context = session->Context();
        const float levelTime = context ? context->TimePassed() : 0.f;
        // Two limits, because the level clock may stand still or not exist yet. With 300 s the
        // tick limit is 305 s, about 18300 ticks, and ends a run whose level time never gets
        // going; the 5 s leave room for the time before play.
        if (static_cast<float>(session->Ticks()) * FrameSeconds > options.maxSeconds + 5.f ||
            levelTime > options.maxSeconds) {
            failed.error = fmt::format("The level was still running after {} s", options.maxSeconds);
            failed.fill = context ? context->CurrentFillPercent() : 0.f;
            // A level clock that is still below zero is reported as 0.
            failed.time = std::max(0.f, levelTime);
            failed.ticks = session->Ticks();
            finish();
            return outcome;
        }
        const auto gameplay = session->Gameplay();
        if (gameplay && gameplay->IsStarted()) {
            // Set once, on the first frame that finds play started. If the clock reads 0.5 there,
            // a step at 1.0 is due on the first frame where the clock has reached 1.5, and a step
            // at 0 is due at once.
            if (!playStart) playStart = levelTime;
            while (nextSwipe < options.route.size() &&
                   options.route[nextSwipe].time <= levelTime - *playStart) {
                const RouteStep& step = options.route[nextSwipe];
                if (!step.trick) {
                    session->Input()->SetInput(::Game::Quillon::LevelAutopilot::InputFor(step.direction),
                                               true);
                } else if (const auto button = FirstTrick(panel)) {
                    button->OnButtonClick();
                }
                // The step counts as done even when no button was there to tap; a missed tap is
                // not tried again.
                ++nextSwipe;
            }
            // Runs after the route's steps of the same frame and before the session steps; a route
            // and the autopilot can be used together.
            if (options.autopilot) autopilot.Steer(*session);
        }
        session->Step(FrameSeconds);
    }
    // Relies on an ended session having a result. It is copied out before finish() closes the
    // session.
    outcome.level = *session->Result();
    finish();
    return outcome;
}

}  // namespace

// Exceptions derived from std::exception end here as an error line with exit code 1. Any outcome
// other than "error" gives 0, so a lost level is told apart by the line, not by the code.
RunReport RunLevel(const RunOptions& options) {
    PlayResult result;
    try {
        result = Play(options);
    } catch (const std::exception& e) {
        result = {};
        result.level.outcome = "error";
        result.level.error = e.what();
    }
    return {Line(options, result), result.level.outcome == "error" ? 1 : 0};
}

std::vector<RouteStep> ParseRoute(std::string_view text) {
    std::vector<RouteStep> route;
    // Empty text gives an empty route, but a trailing comma does not pass: "R@0," leaves more true
    // with no text, and the empty entry that follows is refused.
    bool more = !text.empty();
    while (more) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        more = comma != std::string_view::npos;
        text = more ? text.substr(comma + 1) : std::string_view{};
        const std::size_t at = entry.find('@');
        RouteStep step;
        // Exactly one character must stand before the '@'. This also makes entry[0] and substr(2)
        // valid; for "R@" the latter is empty, which ParseNumber refuses.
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
                case 'T':
                    step.trick = true;
                    break;
                default:
                    break;
            }
        }
        const auto time = at == 1 ? ParseNumber(entry.substr(2)) : std::nullopt;
        if ((step.direction == Direction::None && !step.trick) || !time || *time < 0.f ||
            (!route.empty() && *time < route.back().time)) {
            throw std::invalid_argument(fmt::format("Bad route entry '{}'", entry));
        }
        step.time = *time;
        route.push_back(step);
    }
    return route;
}

// The content folder is not an argument and stays empty in the returned options; the caller has to
// set it.
std::optional<RunOptions> ParseArguments(const std::vector<std::string>& arguments, std::string& error) {
    RunOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // An option that needs a value but stands last matches no branch and is reported as
        // unexpected. Otherwise the next word is taken as the value whatever it looks like, so
        // "--seed --autopilot" fails as a bad seed.
        const bool hasValue = i + 1 < arguments.size();
        try {
            if (arg == "--seed" && hasValue) {
                std::size_t used = 0;
                options.seed = std::stoi(arguments[++i], &used);
                // Refuses trailing characters: "12x" parses as 12 with used = 2 of 3. Negative
                // seeds are accepted.
                if (used != arguments[i].size()) throw std::invalid_argument("seed");
            } else if (arg == "--route" && hasValue) {
                options.route = ParseRoute(arguments[++i]);
            } else if (arg == "--autopilot") {
                options.autopilot = true;
            } else if (arg == "--max-seconds" && hasValue) {
                const auto seconds = ParseNumber(arguments[++i]);
                if (!seconds || *seconds <= 0.f) throw std::invalid_argument("max-seconds");
                options.maxSeconds = *seconds;
            } else if (arg == "--trick-items" && hasValue) {
                std::size_t used = 0;
                options.trickItems = std::stoi(arguments[++i], &used);
                if (used != arguments[i].size() || options.trickItems < 0)
                    throw std::invalid_argument("trick-items");
            } else if (arg.rfind("--", 0) != 0 && options.level.empty()) {
                // The first word without a leading "--" is the level; a second one falls through
                // to the error below.
                options.level = arg;
            } else {
                error = fmt::format("Unexpected argument '{}'", arg);
                return std::nullopt;
            }
        } catch (const std::exception&) {
            // The index may have moved on to the value, but arg still refers to the option, so the
            // message names the option. The text of the caught exception is dropped, including the
            // route entry that ParseRoute names.
            error = fmt::format("Bad value for '{}'", arg);
            return std::nullopt;
        }
    }
    if (options.level.empty()) {
        error =
            "Usage: LevelRunner <level file or catalog address> [--seed N] [--route \"R@0,T@1,D@1.5\"] "
            "[--autopilot] [--max-seconds S] [--trick-items N]";
        return std::nullopt;
    }
    return options;
}

}  // namespace Apps::LevelRunner
