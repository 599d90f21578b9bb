#include "Core/GDPR/GDPRManager.h"

#include "Core/Advert/MediationLoader.h"
#include "Core/Interface/Setup/SetupID.h"
#include "Engine/Container/Injector.h"
#include "Engine/Sdk/AdMediation.h"

namespace Core::GDPR {

using Core::Interface::Setup::SetupAttribute;
using Core::Interface::Setup::SetupID;

SetupAttribute GDPRManager::SetupDeclaration() {
    return {{SetupID::GDPR}, {SetupID::Profile, SetupID::Consent, SetupID::Localization}};
}

void GDPRManager::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<Core::Advert::MediationLoader>());
}

Engine::Tasks::Task<bool> GDPRManager::Setup() {
    co_return true;
}

bool GDPRManager::IsConsentRequired() const {
    return _loader->Mediation()->IsConsentRequired();
}

void GDPRManager::ShowPrivacy() {
    _loader->Mediation()->ShowPrivacyPolicy();
}

void GDPRManager::ShowConsent() {
    _loader->RequestConsent();
}

}  // namespace Core::GDPR
