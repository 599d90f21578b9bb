/*
 * Loads a level document and plays it in a child container of the application's. Start binds the
 * session's own end and input objects into that scene and launches the gameplay manager; Step then
 * advances the engine loop a frame at a time. After both, CheckEnd looks for an outcome in the
 * shared end object and passes it to End, which stores the result and calls the handler. The
 * stored result is what stops further steps and a second report. Close releases the scene and the
 * seeded randomness.
 */
#include "Apps/LevelSession/LevelSession.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "Apps/LevelSession/LevelSessionEnd.h"
#include "Apps/LevelSession/LevelSessionInput.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Container/Container.h"
#include "Engine/Random/Random.h"
#include "Engine/Runtime/MainLoop.h"
#include "Game/Interface/GameFlow/GameParams.h"
#include "Game/Interface/Quillon/CoreStateContext.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/Data/QuillonCoreContextData.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Model/IJoystickInput.h"
#include "Game/Quillon/UI/Hud/QuillonTricks.h"

namespace Game::Quillon {

namespace {

// Empty means the path is no regular file or cannot be opened; the error_code overload keeps a bad
// path from throwing. An existing but empty file still gives a value, so LoadLevel goes on to
// parse it.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The level's own seed for the length of its start, whatever the process had preset.
struct SeedScope {
    // The member initializer of saved has run before this body, so it holds the earlier preset.
    // Without a seed the preset stays as it was.
    explicit SeedScope(std::optional<int> seed) {
        if (seed) QuillonGameContext::SeedPreset = seed;
    }
    // Runs on an exception too, so a failed start does not leave its seed to the next level.
    ~SeedScope() { QuillonGameContext::SeedPreset = saved; }
    SeedScope(const SeedScope&) = delete;
    SeedScope& operator=(const SeedScope&) = delete;
    std::optional<int> saved = QuillonGameContext::SeedPreset;
};

}  // namespace

std::shared_ptr<LevelData> LevelSession::LoadLevel(const std::string& fileOrAddress,
                                                   const std::string& contentFolder) {
    // A file on disk wins over a catalog address of the same spelling.
    std::optional<std::string> text = ReadFile(fileOrAddress);
    if (!text && !contentFolder.empty()) {
        std::string error;
        const std::filesystem::path folder(contentFolder);
        if (auto catalog = Engine::Assets::Catalog::LoadFile((folder / "catalog.json").string(), &error)) {
            const auto& entries = catalog->Entries();
            const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& candidate) {
                return candidate.type == "level" && candidate.address == fileOrAddress;
            });
            if (entry != entries.end()) text = ReadFile(folder / entry->path);
        }
    }
    if (!text) throw std::runtime_error(fmt::format("Level '{}' was not found", fileOrAddress));
    try {
        const LevelDocument document = LevelFile::Read(*text);
        auto data = document.Data();
        // Thrown inside the try on purpose: the catch below adds the level's name, giving "Level
        // 'X' cannot be played: it holds no level data".
        if (!data) throw std::runtime_error("it holds no level data");
        data->Validate(fileOrAddress);
        return data;
    } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("Level '{}' cannot be played: {}", fileOrAddress, e.what()));
    }
}

std::shared_ptr<LevelSession> LevelSession::Create(Options options) {
    if (!options.parent) throw std::invalid_argument("A level session needs the application container");
    if (!options.level) throw std::invalid_argument("A level session needs a level");
    // The constructor is private, which rules out make_shared. Start and Step call
    // shared_from_this, so a session has to be owned by a shared_ptr.
    return std::shared_ptr<LevelSession>(new LevelSession(std::move(options)));
}

LevelSession::LevelSession(Options options)
    : _options(std::move(options)),
      _end(std::make_shared<LevelSessionEnd>()),
      _input(std::make_shared<LevelSessionInput>()) {}

LevelSession::~LevelSession() {
    Close();
}

void LevelSession::Start() {
    if (_scene || _result) return;
    // End may run the handler during Start, and the handler may drop the last owner.
    auto keep = shared_from_this();
    auto params = std::make_shared<Game::Interface::GameFlow::GameParams>("main", -1, "runner");
    auto state = std::make_shared<Game::Interface::Quillon::CoreStateContext>(
        std::make_shared<Game::Interface::GameFlow::CoreStateParams>(params));
    state->SetContextData(
        std::make_shared<QuillonCoreContextData>(params, _options.level, _options.levelName));
    // Set before the scene is created, so its construction already draws from the seeded run. A
    // negative seed wraps: -1 becomes 18446744073709551615.
    if (_options.seed)
        _seededRun = std::make_unique<Engine::Random::SeededRun>(
            static_cast<std::uint64_t>(static_cast<std::int64_t>(*_options.seed)));
    try {
        _scene = _options.parent->CreateChild("Level");
        _scene->Bind<Game::Interface::Quillon::CoreStateContext>().FromInstance(state);
        _scene->Bind<Game::Interface::Quillon::IGameplayWinLoseManager>().FromInstance(_end);
        _scene->Bind<IJoystickInput>().FromInstance(_input);
        if (_options.notices) _scene->Bind<ILevelNotices>().FromInstance(_options.notices);
        // A session composes its own process: what the game registers once, it registers here.
        QuillonInstaller::Register(_options.settings);
        QuillonInstaller installer(_options.settings);
        _scene->Install(installer);
        QuillonTricks::Install(*_scene);
        _scene->ResolveRoots();
        // The level-play state readies the level-end flows before the level itself.
        _end->Initialize();
        // The preset lasts to the end of the try block, so it covers what Initialize does before
        // it returns and nothing it does later.
        SeedScope seed(_options.seed);
        Gameplay()->Initialize(*params).Forget();
    } catch (const std::exception& e) {
        LevelSessionResult failed;
        failed.outcome = "error";
        failed.error = e.what();
        End(std::move(failed));
        return;
    }
    // A level may already be decided by its start; it is then reported here with 0 ticks.
    CheckEnd();
}

void LevelSession::Step(float seconds) {
    if (!_scene || _result) return;
    // The level-end handler may drop the last owner of the session.
    auto keep = shared_from_this();
    Engine::Runtime::MainLoop::Instance().RunFrame(seconds);
    // Counted before the check, so the frame that ends the level is included.
    ++_ticks;
    CheckEnd();
}

void LevelSession::CheckEnd() {
    if (_result || !_end->Outcome()) return;
    LevelSessionResult result;
    result.outcome = *_end->Outcome() ? "win" : "lose";
    // An error held by the gameplay manager overrides the win or loss, but it is looked at only
    // once an outcome exists.
    if (auto gameplay = Gameplay()) {
        if (gameplay->Error()) {
            result.outcome = "error";
            result.error = *gameplay->Error();
        }
    }
    End(std::move(result));
}

void LevelSession::End(LevelSessionResult result) {
    // If the start failed before the context could be resolved, fill and time keep their 0
    // defaults.
    if (auto context = Context()) {
        result.fill = context->CurrentFillPercent();
        result.time = std::max(0.f, context->TimePassed());
    }
    result.ticks = _ticks;
    // Stored before the handler runs, so Ended() is true inside it and a nested Step returns at
    // once.
    _result = std::move(result);
    // The handler may drop the last owner of the session: the caller holds it meanwhile.
    if (OnLevelEnd) {
        // Calls a copy, so the handler can replace or clear OnLevelEnd without destroying the
        // function being run.
        auto handler = OnLevelEnd;
        handler(*_result);
    }
}

void LevelSession::Close() {
    if (_scene) {
        // Moved out first, so Scene() is null during Teardown and a nested Close finds no scene to
        // tear down again. Closing before the end stores no result: Ended() stays false and Step
        // does nothing.
        auto scene = std::move(_scene);
        scene->Teardown();
    }
    _seededRun.reset();
}

std::shared_ptr<QuillonGameplayManager> LevelSession::Gameplay() const {
    return _scene ? _scene->TryResolve<QuillonGameplayManager>() : nullptr;
}

std::shared_ptr<QuillonGameContext> LevelSession::Context() const {
    return _scene ? _scene->TryResolve<QuillonGameContext>() : nullptr;
}

}  // namespace Game::Quillon
