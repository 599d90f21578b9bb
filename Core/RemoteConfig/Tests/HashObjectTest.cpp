/*
 * Checks that a configuration's digest is computed by its serialize and deserialize callbacks, and
 * that plain JSON reading and writing leave it alone. The test class has so few members that its
 * JSON can be written out as a literal, from which the expected digest is computed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Core/Json/Json.h"
#include "Core/RemoteConfig/HashObject.h"
#include "Engine/Hash/Md5.h"

using Core::RemoteConfig::HashObjectOf;
using Engine::Hash::Md5;

namespace {

class BalanceConfig : public HashObjectOf<BalanceConfig> {
public:
    template <class V>
    void Describe(V& v) {
        // The base call comes first because member order is part of the digested text, which
        // begins with "Hash".
        HashObject::Describe(v);
        v("Coins", Coins);
        v("Name", Name);
    }

    int Coins = 5;
    std::string Name = "base";
};

}  // namespace

TEST(HashObjectTest, TheHashIsTheDigestOfTheObjectsOwnCompactJson) {
    BalanceConfig config;
    EXPECT_EQ(config.Hash(), std::nullopt);
    config.OnBeforeSerialize();
    // The digested text holds "Hash" as an empty text, never the previous digest.
    EXPECT_EQ(config.Hash(), Md5::Compute(R"({"Hash":"","Coins":5,"Name":"base"})"));
    const std::optional<std::string> first = config.Hash();
    config.OnAfterDeserialize();
    EXPECT_EQ(config.Hash(), first);

    config.Coins = 6;
    config.OnAfterDeserialize();
    EXPECT_NE(config.Hash(), first);
    EXPECT_EQ(config.Hash(), Md5::Compute(R"({"Hash":"","Coins":6,"Name":"base"})"));
}

TEST(HashObjectTest, TheJsonLayerKeepsTheDigestTheDocumentCarries) {
    // Reading alone does not run OnAfterDeserialize, so a document without "Hash" leaves the
    // digest absent.
    auto read = Core::Json::Json::Deserialize<BalanceConfig>(R"({"Coins":9})");
    EXPECT_EQ(read.Hash(), std::nullopt);
    read = Core::Json::Json::Deserialize<BalanceConfig>(R"({"Hash":"authored","Coins":9})");
    EXPECT_EQ(read.Hash(), "authored");
    // "Name" was not in the document and keeps its initial value.
    EXPECT_EQ(Core::Json::Json::Serialize(read), R"({"Hash":"authored","Coins":9,"Name":"base"})");
}
