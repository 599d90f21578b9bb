/*
 * Carries events, consents and ad revenue to the SDK. Track holds events until Setup has set
 * _available; Setup then sends the held ones through Forward, where the settings filter and the
 * value kinds are applied. Consent and revenue arrive by signal and go straight to the SDK, past
 * that filter. The callbacks keep only weak references, so they do nothing once the manager is
 * gone.
 */
#include "Core/AppAnalytics/AnalyticsSdkManager.h"

#include <fmt/format.h>

#include <utility>

#include "Core/Analytics/QAN.h"
#include "Core/Interface/Advert/IConsentProvider.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/Sdk/AnalyticsSdk.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Core::AppAnalytics {

using Core::Interface::Setup::SetupID;
using Engine::Sdk::AnalyticsConsentStatus;
using Engine::Sdk::AnalyticsConsentType;

Core::Interface::Setup::SetupAttribute AnalyticsSdkManager::SetupDeclaration() {
    return {{SetupID::AnalyticsSdk}, {SetupID::GDPR, SetupID::Profile}};
}

// The services fetched with TryGet may be absent and are tested before each use; sdk is used
// without a test and must be there.
void AnalyticsSdkManager::Inject(Engine::Container::Injector& injector) {
    _services.sdk = injector.Get<Engine::Sdk::AnalyticsSdk>();
    _services.analytics = injector.Get<Core::Analytics::QAN>();
    _services.profiles = injector.TryGet<Core::Interface::Profile::IProfileManager>();
    _services.settings = injector.TryGet<AnalyticsSdkSettings>();
    _services.consent = injector.TryGet<Core::Interface::Advert::IConsentProvider>();
    _services.mediation = injector.TryGet<Engine::Sdk::AdMediation>();
}

// The manager must be owned by a shared_ptr, or shared_from_this throws. `self` stays in the
// coroutine and keeps the manager alive until the dependency check has answered.
Engine::Tasks::Task<bool> AnalyticsSdkManager::Setup() {
    auto self = shared_from_this();
    auto done = std::make_shared<Engine::Tasks::CompletionSource<bool>>();
    std::weak_ptr<AnalyticsSdkManager> weak = self;
    // An exception skips the rest of this block only. It is logged, and the held events and the
    // dependency check still follow.
    try {
        _services.sdk->SetCollectionEnabled(true);
        if (_services.profiles) _services.sdk->SetUserId(_services.profiles->UserID());
        // The revenue handlers do not wait for a consent provider.
        if (_services.mediation)
            _connections.push_back(
                _services.mediation->OnAdRevenuePaid.Connect([weak](const Engine::Sdk::AdInfo& info) {
                    if (auto manager = weak.lock()) manager->OnAdRevenuePaid(info);
                }));
        if (_services.consent) {
            _connections.push_back(_services.consent->OnConsentUpdate().Connect([weak] {
                if (auto manager = weak.lock()) manager->OnConsentUpdate();
            }));
            // The signal tells only of later changes, so values the provider already has are
            // passed on here.
            OnConsentUpdate();
        }
    } catch (const std::exception& exception) {
        Engine::Log::Error(fmt::format("[AnalyticsSdk] Set-up failed: {}", exception.what()));
    }
    // Set before the loop, so a Track made during it is forwarded directly. The exchange empties
    // _held, and the loop walks the returned list. All this precedes the dependency check, so its
    // failure holds no event back.
    _available = true;
    for (const auto& [event, properties] : std::exchange(_held, {})) Forward(event, properties);
    // The callback owns `done`, so the result is delivered even if the manager has gone.
    _services.sdk->CheckDependencies([weak, done](Engine::Sdk::DependencyStatus status) {
        if (status != Engine::Sdk::DependencyStatus::Available) {
            Engine::Log::Error(fmt::format("[AnalyticsSdk] Could not resolve all dependencies: {}",
                                           Engine::Sdk::ToString(status)));
            done->TrySetResult(false);
            return;
        }
        // Set-up ends here; the instance id is fetched afterwards and nobody waits for it.
        done->TrySetResult(true);
        auto manager = weak.lock();
        if (!manager) return;
        manager->_services.sdk->GetAppInstanceId([weak](std::optional<std::string> id) {
            auto owner = weak.lock();
            if (owner && id && !id->empty() && owner->_services.analytics)
                owner->_services.analytics->SetProperty("analytics_sdk_id", *id);
        });
    });
    co_return co_await done->Task();
}

void AnalyticsSdkManager::OnConsentUpdate() {
    const auto& consent = _services.consent;
    if (!consent) return;
    const auto storage = consent->GoogleAllowAdStorage();
    const auto userData = consent->GoogleAllowAdUserData();
    const auto personalization = consent->GoogleAllowAdPersonalization();
    // One unknown answer stops the whole update, so an undecided consent is never passed on as a
    // denial.
    if (!storage || !userData || !personalization) return;
    auto status = [](bool granted) {
        return granted ? AnalyticsConsentStatus::Granted : AnalyticsConsentStatus::Denied;
    };
    // Analytics storage is granted whatever the provider answers; only the three ad consents
    // follow it. Answers of true, false, true give granted, denied, granted.
    _services.sdk->SetConsent({{AnalyticsConsentType::AnalyticsStorage, AnalyticsConsentStatus::Granted},
                               {AnalyticsConsentType::AdStorage, status(*storage)},
                               {AnalyticsConsentType::AdUserData, status(*userData)},
                               {AnalyticsConsentType::AdPersonalization, status(*personalization)}});
}

void AnalyticsSdkManager::OnAdRevenuePaid(const Engine::Sdk::AdInfo& info) {
    _services.sdk->LogEvent("ad_impression", {{"ad_platform", std::string(AD_PLATFORM)},
                                              {"ad_source", info.networkName},
                                              {"ad_unit_name", info.adUnitId},
                                              {"ad_format", std::string(Engine::Sdk::ToString(info.format))},
                                              {"value", info.revenue},
                                              {"currency", std::string("USD")}});
}

// When MAX_HELD events are waiting, further ones are dropped and the earliest stay. Events are
// held unfiltered, so one the settings exclude still takes up a place.
void AnalyticsSdkManager::Track(const std::string& event, const std::optional<SdkProperties>& properties) {
    if (_available) {
        Forward(event, properties);
    } else if (_held.size() < MAX_HELD) {
        _held.emplace_back(event, properties);
    }
}

void AnalyticsSdkManager::Forward(const std::string& event, const std::optional<SdkProperties>& properties) {
    if (_services.settings && !_services.settings->EventSupported(event)) return;
    if (!properties) {
        _services.sdk->LogEvent(event);
        return;
    }
    std::vector<Engine::Sdk::AnalyticsParameter> parameters;
    for (const auto& [name, value] : *properties) {
        // get_if matches the exact kind and converts nothing: an std::int32_t 3 is left out, not
        // widened. An event whose values are all left out is still logged, with an empty list.
        if (const auto* text = std::get_if<std::string>(&value))
            parameters.push_back({name, *text});
        else if (const auto* integer = std::get_if<std::int64_t>(&value))
            parameters.push_back({name, *integer});
        else if (const auto* number = std::get_if<double>(&value))
            parameters.push_back({name, *number});
    }
    _services.sdk->LogEvent(event, std::move(parameters));
}

}  // namespace Core::AppAnalytics
