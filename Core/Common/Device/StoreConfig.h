#pragma once

#include <string>
#include <utility>

#include "Core/Common/Device/Device.h"

namespace Core::Common {

// Settings asset with the store links that rate-us and update prompts open.
class StoreConfig {
public:
    struct Links {
        std::string store = {};  // the default link
        std::string appStore = {};
        std::string playMarket = {};
        std::string amazon = {};
        std::string uwp = {};
        std::string uwpReview = {};
    };

    StoreConfig() = default;
    explicit StoreConfig(Links links)
        : _store(std::move(links.store)),
          _appStore(std::move(links.appStore)),
          _playMarket(std::move(links.playMarket)),
          _amazon(std::move(links.amazon)),
          _uwp(std::move(links.uwp)),
          _uwpReview(std::move(links.uwpReview)) {}

    // The link of the platform's store: Android, Amazon, iOS, WSA in that order, else the
    // default link.
    std::string GetStore() const { return GetStore(Device::Platform()); }
    std::string GetStore(const std::string& platform) const {
        if (platform == Device::ANDROID) return _playMarket;
        if (platform == Device::AMAZON) return _amazon;
        if (platform == Device::IOS) return _appStore;
        if (platform == Device::WSA) return _uwp;
        return _store;
    }

    // GetStore, or the default link when that is empty.
    std::string GetStoreURL() const { return GetStoreURL(Device::Platform()); }
    std::string GetStoreURL(const std::string& platform) const {
        std::string link = GetStore(platform);
        return link.empty() ? _store : link;
    }

    // The review link on WSA when there is one, else GetStoreURL.
    std::string GetReviewURL() const { return GetReviewURL(Device::Platform()); }
    std::string GetReviewURL(const std::string& platform) const {
        if (platform == Device::WSA && !_uwpReview.empty()) return _uwpReview;
        return GetStoreURL(platform);
    }

    // Members under their asset names, for the JSON layer.
    template <class V>
    void Describe(V& v) {
        v("_store", _store);
        v("_appStore", _appStore);
        v("_playMarket", _playMarket);
        v("_amazon", _amazon);
        v("_uwp", _uwp);
        v("_uwpReview", _uwpReview);
    }

private:
    std::string _store;
    std::string _appStore;
    std::string _playMarket;
    std::string _amazon;
    std::string _uwp;
    std::string _uwpReview;
};

}  // namespace Core::Common
