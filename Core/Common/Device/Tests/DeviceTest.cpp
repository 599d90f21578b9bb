/*
 * Runs Device, the BuildConstants behind its versions, and StoreConfig against scripted inputs. An
 * id test hands Device a DeviceSources whose functions return fixed ids or throw, then reads the
 * ids through Device's static methods; the fixture's counters tell how often the sources were
 * asked. Device remembers what it has read in static state, so SetSources or Reset has to come
 * before the reads that are to see new values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "Core/Common/Device/BuildConstants.h"
#include "Core/Common/Device/Device.h"
#include "Core/Common/Device/DeviceSources.h"
#include "Core/Common/Device/StoreConfig.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Network.h"
#include "Engine/Device/SystemInfo.h"
#include "Engine/Testing/ScratchFolder.h"

using Core::Common::BuildConstants;
using Core::Common::BuildConstantsAsset;
using Core::Common::Device;
using Core::Common::DeviceSources;
using Core::Common::StoreConfig;
using Engine::Device::OsVersionInfo;

namespace {

using Id = std::optional<std::string>;

class DeviceTest : public ::testing::Test {
protected:
    // The scripted sources capture the fixture's pointer while Device's state is static, so Device
    // is reset here, before the fixture and its counters are destroyed. The loader and the network
    // override would otherwise carry over into later tests.
    void TearDown() override {
        Device::Reset();
        BuildConstants::SetResourceLoader({});
        Engine::Device::Network::SetOverride(std::nullopt);
    }

    // Sources that answer the given ids and count how often they are asked.
    DeviceSources Scripted(Id telephony, Id secure, std::string unique = "unique-id") {
        DeviceSources sources;
        sources.telephonyDeviceId = [this, telephony] {
            ++telephonyReads;
            return telephony;
        };
        sources.secureAndroidId = [this, secure] {
            ++secureReads;
            return secure;
        };
        sources.deviceUniqueIdentifier = [this, unique] {
            ++uniqueReads;
            return unique;
        };
        return sources;
    }

    int telephonyReads = 0;
    int secureReads = 0;
    int uniqueReads = 0;
};

TEST_F(DeviceTest, VendorIdFallsBackFromTelephonyToSecureSettingToUserId) {
    struct Case {
        Id telephony;
        Id secure;
        const char* vendor;
    };
    const Case cases[] = {
        {"imei-1", "android-1", "imei-1"},         {std::nullopt, "android-1", "android-1"},
        {" \t", "android-1", "android-1"},  // white space is no value
        {std::nullopt, std::nullopt, "unique-id"}, {"", "  ", "unique-id"},
    };
    for (const Case& c : cases) {
        // Handing over new sources also drops the remembered ids. Without that, the second row
        // would still give "imei-1" instead of "android-1".
        Device::SetSources(Scripted(c.telephony, c.secure));
        EXPECT_EQ(Device::VendorID(), c.vendor);
        EXPECT_EQ(Device::UserID(), "unique-id");
    }
}

TEST_F(DeviceTest, RefusedTelephonyCountsAsNoValueButASecureSettingFailureReachesTheCaller) {
    DeviceSources sources = Scripted(std::nullopt, "android-1");
    sources.telephonyDeviceId = []() -> Id { throw std::runtime_error("READ_PHONE_STATE refused"); };
    Device::SetSources(sources);
    EXPECT_EQ(Device::VendorID(), "android-1");

    int attempts = 0;
    // Only the first call throws, so the second read shows that a failure is not remembered and
    // the source is asked again.
    sources.secureAndroidId = [&attempts]() -> Id {
        if (++attempts == 1) throw std::runtime_error("resolver gone");
        return "android-2";
    };
    // The read above has already cached "android-1", so the sources are set again to make VendorID
    // ask the changed secure setting.
    Device::SetSources(sources);
    EXPECT_THROW(Device::VendorID(), std::runtime_error);
    EXPECT_EQ(Device::VendorID(), "android-2");  // nothing was cached by the failed read
}

TEST_F(DeviceTest, IdsAreReadFromThePlatformOncePerProcess) {
    Device::SetSources(Scripted(std::nullopt, std::nullopt));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Device::VendorID(), "unique-id");
        EXPECT_EQ(Device::UserID(), "unique-id");
    }
    // Six reads cost one call to each source: the missing telephony and secure values are not
    // asked for again, and the one unique id serves both VendorID and UserID.
    EXPECT_EQ(telephonyReads, 1);
    EXPECT_EQ(secureReads, 1);
    EXPECT_EQ(uniqueReads, 1);
}

TEST_F(DeviceTest, OnThisDesktopTheVendorIdIsTheEnginesUserId) {
    Engine::Device::DataFolder::SetPath(Engine::Testing::ScratchFolder() / "device");
    const DeviceSources platform = DeviceSources::Platform();
    EXPECT_EQ(platform.telephonyDeviceId(), std::nullopt);
    EXPECT_EQ(platform.secureAndroidId(), std::nullopt);

    Device::Reset();
    const std::string user = Device::UserID();
    EXPECT_FALSE(user.empty());
    EXPECT_EQ(Device::VendorID(), user);
    // TearDown does not restore the data folder, so the test that moved it does.
    Engine::Device::DataFolder::ResetPath();
}

TEST_F(DeviceTest, PlatformAndOperatingSystemFacts) {
    // The platform is the one the build targets, not the machine that runs the test, so Standalone
    // is false even on a desktop. Other platforms are tested by passing their name, as with
    // IsStandalone(WSA).
    EXPECT_EQ(Device::Platform(), "Android");
    EXPECT_TRUE(Device::Android());
    EXPECT_TRUE(Device::Mobile());
    EXPECT_FALSE(Device::Standalone());
    EXPECT_FALSE(Device::Ios() || Device::Amazon() || Device::WindowsUniversal() || Device::WebGL() ||
                 Device::Editor());
    EXPECT_TRUE(Device::IsStandalone(Device::WSA));
    EXPECT_TRUE(Device::IsMobile(Device::AMAZON));

    DeviceSources sources;
    sources.osVersion = [] {
        OsVersionInfo os;
        os.release = "13";
        os.sdkInt = 33;
        return os;
    };
    Device::SetSources(sources);
    EXPECT_EQ(Device::OperatingSystem(), "Android 13 (33)");
    EXPECT_EQ(Device::DeviceInfo::SDK_INT(), 33);

    Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaCarrierDataNetwork);
    EXPECT_TRUE(Device::IsNetworkReachable());
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
    EXPECT_FALSE(Device::IsNetworkReachable());
}

TEST_F(DeviceTest, VersionsComeFromTheBuildConstantsAtFirstUse) {
    BuildConstantsAsset asset = BuildConstants::BuiltIn();
    asset.applicationCode = "cln";
    asset.applicationVersion = "";
    asset.bundleVersionCode = 412;
    // The lambda holds its own copy of the asset, so the later edit of applicationVersion stays
    // unseen until another loader is set.
    BuildConstants::SetResourceLoader([asset](std::string_view) { return asset; });
    Device::Reset();

    EXPECT_EQ(Device::AppCode(), "cln");
    // An empty asset version is the engine's application version.
    EXPECT_EQ(BuildConstants::ApplicationVersion(), Engine::Device::SystemInfo::AppVersion());
    EXPECT_EQ(Device::Version(), Engine::Device::SystemInfo::AppVersion());
    EXPECT_EQ(Device::VersionCode(), 412);

    asset.applicationVersion = "2.3.1";
    BuildConstants::SetResourceLoader([asset](std::string_view) { return asset; });
    // The new loader makes BuildConstants load again, but Device keeps the version it copied at
    // its first read. That is why the two classes disagree here, the engine's version against
    // "2.3.1".
    EXPECT_EQ(Device::Version(), Engine::Device::SystemInfo::AppVersion());  // copied once
    EXPECT_EQ(BuildConstants::ApplicationVersion(), "2.3.1");
}

TEST_F(DeviceTest, AttributionAndAdvertIdsAreEmptyUntilSet) {
    EXPECT_EQ(Device::AttributionID(), "");
    EXPECT_EQ(Device::AdvertID(), "");
    Device::SetAttributionID("attr");
    Device::SetAdvertID("ad");
    EXPECT_EQ(Device::AttributionID(), "attr");
    EXPECT_EQ(Device::AdvertID(), "ad");
}

TEST(StoreConfigTest, StoreLinksFollowThePlatform) {
    const StoreConfig config({.store = "web",
                              .appStore = "ios",
                              .playMarket = "play",
                              .amazon = "amzn",
                              .uwp = "uwp",
                              .uwpReview = "review"});
    EXPECT_EQ(config.GetStore(), "play");  // this build is for Android
    EXPECT_EQ(config.GetReviewURL(), "play");
    EXPECT_EQ(config.GetStore(Device::AMAZON), "amzn");
    EXPECT_EQ(config.GetStore(Device::IOS), "ios");
    // LNX is none of the four platforms that GetStore tests for, so it gets the default link.
    EXPECT_EQ(config.GetStore(Device::LNX), "web");
    EXPECT_EQ(config.GetReviewURL(Device::WSA), "review");

    // With playMarket empty, GetStore yields an empty text on Android and GetStoreURL falls back
    // to "web". On WSA the empty uwpReview is passed over, and GetStoreURL then finds "uwp".
    const StoreConfig sparse({.store = "web", .uwp = "uwp"});
    EXPECT_EQ(sparse.GetStoreURL(), "web");
    EXPECT_EQ(sparse.GetReviewURL(), "web");
    EXPECT_EQ(sparse.GetReviewURL(Device::WSA), "uwp");
}

}  // namespace
