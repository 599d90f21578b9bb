/*
 * Connects the ad mediation's start and its consent answers to the placements. Set or Inject has
 * to run before Setup, which dereferences both stored pointers. Setup takes over consent the
 * mediation already holds, then loads the ads at once or subscribes and starts the mediation.
 * Answers from Setup and from the consent flow both go through ApplyConsent, which stores them and
 * raises the update signal.
 */
#include "Core/Advert/MediationLoader.h"

#include <utility>

#include "Core/Advert/AdvertManager.h"
#include "Core/Interface/Setup/SetupID.h"
#include "Engine/Container/Injector.h"
#include "Engine/Sdk/AdMediation.h"

namespace Core::Advert {

using Core::Interface::Setup::SetupAttribute;
using Core::Interface::Setup::SetupID;

SetupAttribute MediationLoader::SetupDeclaration() {
    // The first list is what this set-up grants, the second what has to be granted before it runs.
    return {{SetupID::Consent, SetupID::Advert}, {SetupID::Audio, SetupID::Profile}};
}

MediationLoader::~MediationLoader() {
    if (_mediation && _initialized) _mediation->OnInitialized.Remove(*_initialized);
}

void MediationLoader::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<Engine::Sdk::AdMediation>(), injector.Get<AdvertManager>());
}

void MediationLoader::Set(std::shared_ptr<Engine::Sdk::AdMediation> mediation,
                          std::shared_ptr<AdvertManager> manager) {
    _mediation = std::move(mediation);
    _manager = std::move(manager);
}

Engine::Tasks::Task<bool> MediationLoader::Setup() {
    auto self = shared_from_this();
    // Taken before the disabled check, so the consent flags are filled even when ads are off.
    if (_mediation->Consent()) ApplyConsent(_mediation->Consent());
    if (_manager->Context()->Disabled) co_return true;
    // With the mediation already running, the ads are asked for directly instead of on the signal.
    if (_mediation->IsInitialized()) {
        _manager->LoadAll();
        co_return true;
    }
    std::weak_ptr<AdvertManager> manager = _manager;
    _initialized = _mediation->OnInitialized.Add([manager](const Engine::Sdk::AdMediationInfo&) {
        if (auto m = manager.lock()) m->LoadAll();
    });
    Engine::Sdk::AdMediationConfig config;
    config.sdkKey = "game";
    for (const auto& [unit, type] : _manager->AdUnits()) {
        config.adUnits.push_back({unit, type == Core::Interface::Advert::AdvertType::Interstitial
                                            ? Engine::Sdk::AdFormat::Interstitial
                                            : Engine::Sdk::AdFormat::Rewarded});
    }
    // Comes last, so that the handler and the unit list are in place when initialisation reports
    // back.
    _mediation->Initialize(std::move(config));
    co_return true;
}

void MediationLoader::RequestConsent() {
    // An answer that arrives after this loader is gone is dropped.
    std::weak_ptr<MediationLoader> weak = weak_from_this();
    _mediation->ShowConsentFlow([weak](const std::optional<Engine::Sdk::ConsentChoices>& choices) {
        if (auto self = weak.lock()) self->ApplyConsent(choices);
    });
}

void MediationLoader::ApplyConsent(const std::optional<Engine::Sdk::ConsentChoices>& choices) {
    // No answer keeps the earlier flags and raises no signal.
    if (!choices) return;
    _adStorage = choices->adStorage;
    _adUserData = choices->adUserData;
    _adPersonalization = choices->adPersonalization;
    _onConsentUpdate.Invoke();
}

}  // namespace Core::Advert
