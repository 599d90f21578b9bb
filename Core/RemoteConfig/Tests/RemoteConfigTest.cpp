/*
 * Takes an override through its whole life: offered with Alter, in force after Apply, and removed
 * by a null offer. Alter only stages a value, so the tests read Config around Apply to see which
 * value counts. The remaining tests cover the digest of loaded defaults, the manifest key and the
 * entry text for authors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Json/Json.h"
#include "Core/RemoteConfig/RemoteConfig.h"
#include "Core/RemoteConfig/RemoteConfigSettings.h"
#include "Engine/Device/Clipboard.h"
#include "Engine/Hash/Md5.h"

namespace {

class OfferConfig : public Core::RemoteConfig::RemoteConfig<OfferConfig> {
public:
    // The price constructor suppresses the implicit default constructor, which
    // RemoteConfigSettings needs to be default-constructed itself.
    OfferConfig() = default;
    explicit OfferConfig(int price) : Price(price) {}

    template <class V>
    void Describe(V& v) {
        HashObject::Describe(v);
        v("Price", Price);
    }

    int Price = 10;
};

// A remote value as it arrives: read from JSON, carrying its author's digest.
std::shared_ptr<OfferConfig> Remote(const std::string& json) {
    return std::make_shared<OfferConfig>(Core::Json::Json::Deserialize<OfferConfig>(json));
}

class DailySettings : public Core::RemoteConfig::RemoteConfigSettings<OfferConfig> {
public:
    // Extending the base key lets several assets share one configuration class under different
    // manifest keys.
    std::string Key() const override { return RemoteConfigSettings::Key() + ":DailySettings"; }
};

}  // namespace

TEST(RemoteConfigTest, OverridesGoFromBuiltInToPendingToAppliedAndBack) {
    Core::RemoteConfig::RemoteConfigSettings<OfferConfig> settings(OfferConfig(10));
    EXPECT_EQ(settings.Key(), "OfferConfig");
    EXPECT_EQ(settings.Config().Price, 10);

    // The first remote value is always taken.
    EXPECT_TRUE(settings.Alter(Remote(R"({"Hash":"h1","Price":20})")));
    EXPECT_EQ(settings.Config().Price, 10);  // not before Apply
    settings.Apply();
    EXPECT_EQ(settings.Config().Price, 20);

    // An equal "Hash" is not pending, whatever the other members say.
    EXPECT_FALSE(settings.Alter(Remote(R"({"Hash":"h1","Price":99})")));
    settings.Apply();
    EXPECT_EQ(settings.Config().Price, 20);

    EXPECT_TRUE(settings.Alter(Remote(R"({"Hash":"h2","Price":30})")));
    settings.Apply();
    EXPECT_EQ(settings.Config().Price, 30);

    // None removes the override.
    EXPECT_TRUE(settings.Alter(nullptr));
    settings.Apply();
    EXPECT_EQ(settings.Config().Price, 10);
    EXPECT_FALSE(settings.Alter(nullptr));
}

TEST(RemoteConfigTest, TwoValuesWithoutHashCountAsEqual) {
    Core::RemoteConfig::RemoteConfigSettings<OfferConfig> settings;
    // With nothing in force yet, the offer is taken without comparing digests.
    ASSERT_TRUE(settings.Alter(Remote(R"({"Price":20})")));
    settings.Apply();
    // Both digests are std::nullopt and compare equal, so 30 is ignored although the price in
    // force is 20.
    EXPECT_FALSE(settings.Alter(Remote(R"({"Price":30})")));
    // A value with a digest differs from one without.
    EXPECT_TRUE(settings.Alter(Remote(R"({"Hash":"h","Price":30})")));
}

TEST(RemoteConfigTest, ALoadedAssetCarriesTheDigestOfItsDefaults) {
    auto settings = Core::Json::Json::Deserialize<Core::RemoteConfig::RemoteConfigSettings<OfferConfig>>(
        R"({"_config": {"Price": 3}})");
    EXPECT_EQ(settings.Config().Price, 3);
    // The document gave no "Hash", so this digest was computed during the load, over the price 3
    // that was read.
    EXPECT_EQ(settings.Config().Hash(), Engine::Hash::Md5::Compute(R"({"Hash":"","Price":3})"));
}

TEST(RemoteConfigTest, KeysAndTheAuthoringEntry) {
    DailySettings settings;
    EXPECT_EQ(settings.Key(), "OfferConfig:DailySettings");
    const std::string entry = settings.SerializeSettings();
    // The defaults were built in memory and have no digest, so "Hash" is left out of the entry.
    EXPECT_EQ(entry, "{\n  \"OfferConfig:DailySettings\": {\n    \"Price\": 10\n  }\n}");
    EXPECT_EQ(Engine::Device::Clipboard::Text(), entry);
    const Core::Interface::RemoteConfig::IRemoteConfigSettings& untyped = settings;
    // Comparing addresses shows that the untyped Config returns the very same object and not a
    // copy.
    EXPECT_EQ(&untyped.Config(), &static_cast<const Core::Json::JsonPolymorphicBase&>(settings.Config()));
}
