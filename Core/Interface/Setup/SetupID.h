#pragma once

namespace Core::Interface::Setup {

// The vocabulary of set-up ids. An id that no service grants is never ready.
enum class SetupID {
    Localization = 0,
    Profile = 1,
    Consent = 2,
    GDPR = 3,
    Analytics = 4,
    DeferredAnalytics = 5,
    Advert = 6,
    Session = 7,
    SocialSdk = 8,
    ABTest = 9,
    Saviour = 10,
    History = 11,
    Manifest = 12,
    Leaderboard = 13,
    Feature = 14,
    AdvertProvider = 15,
    Inventory = 16,
    Billing = 17,
    Audio = 18,
    World = 19,
    ExtendContent = 20,
    Attribution = 21,
    AnalyticsSdk = 22,
    ReturnUser = 23,
    Fonts = 24,
    Items = 25,
    PushNotifications = 26,
};

}  // namespace Core::Interface::Setup
