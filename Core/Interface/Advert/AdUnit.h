#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Core/Common/Device/Device.h"

namespace Core::Interface::Advert {

// The ids and names of one ad unit per platform (configuration data, written to JSON with
// exactly its ten fields).
class AdUnit {
public:
    AdUnit() = default;
    AdUnit(std::string defaultID, std::string defaultName)
        : _defaultID(std::move(defaultID)), _defaultName(std::move(defaultName)) {}

    // The value of the running platform: Amazon, else iOS, else WSA, else Android, else the
    // default. No fallback to the default when the platform's value is empty.
    std::string ID() const { return IDFor(Core::Common::Device::Platform()); }
    std::string GetID() const { return ID(); }
    std::string Name() const { return NameFor(Core::Common::Device::Platform()); }
    std::string GetName() const { return Name(); }

    // The same choice for a named platform ("Android", "iOS", "Amazon", "WSAPlayer", ...).
    const std::string& IDFor(std::string_view platform) const {
        return Choose(platform, _amazonID, _iosID, _wsaID, _androidID, _defaultID);
    }
    const std::string& NameFor(std::string_view platform) const {
        return Choose(platform, _amazonName, _iosName, _wsaName, _androidName, _defaultName);
    }

    template <class V>
    void Describe(V& v) {
        v("_defaultID", _defaultID);
        v("_defaultName", _defaultName);
        v("_iosID", _iosID);
        v("_iosName", _iosName);
        v("_androidID", _androidID);
        v("_androidName", _androidName);
        v("_amazonID", _amazonID);
        v("_amazonName", _amazonName);
        v("_wsaID", _wsaID);
        v("_wsaName", _wsaName);
    }

private:
    static const std::string& Choose(std::string_view platform, const std::string& amazon,
                                     const std::string& ios, const std::string& wsa,
                                     const std::string& android, const std::string& fallback) {
        using Core::Common::Device;
        if (platform == Device::AMAZON) return amazon;
        if (platform == Device::IOS) return ios;
        if (platform == Device::WSA) return wsa;
        if (platform == Device::ANDROID) return android;
        return fallback;
    }

    std::string _defaultID;
    std::string _defaultName;
    std::string _iosID;
    std::string _iosName;
    std::string _androidID;
    std::string _androidName;
    std::string _amazonID;
    std::string _amazonName;
    std::string _wsaID;
    std::string _wsaName;
};

}  // namespace Core::Interface::Advert
