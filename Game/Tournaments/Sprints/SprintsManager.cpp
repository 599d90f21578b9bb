/*
 * Teaches the tournament factory to build sprint controllers and models, and holds the one race
 * that the home widget shows. Register and Unregister fill and clear that place, GetWidget asks
 * the race in it for its widget, and Initialize supplies the campaign's profile and content.
 */
#include "Game/Tournaments/Sprints/SprintsManager.h"

#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Tournaments/Sprints/SprintsModel.h"
#include "Game/Tournaments/Sprints/TournamentSprintsController.h"
#include "Game/Tournaments/TournamentFactory.h"

namespace Game::Tournaments::Sprints {

void SprintsManager::Inject(Engine::Container::Injector& injector) {
    auto factory = injector.TryGet<TournamentFactory>();
    if (!factory) return;
    // The factory keeps these lambdas; they capture nothing, so they do not depend on the
    // manager's lifetime.
    factory->RegisterControllerType(
        SprintsSettings::Controller,
        [](auto profile, auto config, auto params) -> std::shared_ptr<TournamentController> {
            // A configuration of another class is refused like one without a target, and the
            // warning then reports a MaxScore of 0.
            const auto* sprints = dynamic_cast<const SprintsConfig*>(config.get());
            // Every lane and the finish divide by the target: a race without one cannot run.
            if (!sprints || sprints->Sprints().MaxScore() < 1) {
                Engine::Log::Warning(
                    "[Sprints] " + (config ? config->Reference().AssetName() : std::string()) +
                    " is refused: MaxScore " + std::to_string(sprints ? sprints->Sprints().MaxScore() : 0) +
                    " is below 1!");
                return nullptr;
            }
            return std::make_shared<TournamentSprintsController>(std::move(profile), std::move(config),
                                                                 std::move(params));
        });
    factory->RegisterModelType("SprintsModel", [](auto config, auto record, auto params) {
        return std::make_shared<SprintsModel>(std::move(config), std::move(record), std::move(params));
    });
}

void SprintsManager::Initialize(std::shared_ptr<Game::Tournaments::TournamentProfile> profile,
                                const std::shared_ptr<Core::Interface::Content::IContentModel>& content) {
    _profile = std::move(profile);
    _content = content;
}

// With A held, registering B changes nothing, and B is not remembered: once A is unregistered, B
// has to register again to be shown.
void SprintsManager::Register(const std::shared_ptr<SprintsModel>& model) {
    if (!_sprints) _sprints = model;
}

// The comparison keeps a race that was never taken from clearing the place of the one held.
void SprintsManager::Unregister(const std::shared_ptr<SprintsModel>& model) {
    if (_sprints == model) _sprints.reset();
}

void SprintsManager::Dispose() {
    _sprints.reset();
    _profile.reset();
    _content.reset();
}

std::shared_ptr<Core::Interface::UI::IUIModuleInjection> SprintsManager::GetWidget() {
    return _sprints ? _sprints->GetWidget() : nullptr;
}

}  // namespace Game::Tournaments::Sprints
