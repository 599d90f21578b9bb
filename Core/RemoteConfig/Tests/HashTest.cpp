/*
 * Checks Hash::Compute against known MD5 digests, then the digest that a configuration object
 * keeps of its own JSON. The object tests compute their expected values with Hash::Compute, so
 * they rest on the first test holding. Changing the members of the test class, their order or
 * their initial values means changing the JSON literals too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Core/Json/Json.h"
#include "Core/RemoteConfig/Hash.h"
#include "Core/RemoteConfig/HashObject.h"

using Core::RemoteConfig::Hash;
using Core::RemoteConfig::HashObjectOf;

namespace {

class BalanceConfig : public HashObjectOf<BalanceConfig> {
public:
    template <class V>
    void Describe(V& v) {
        HashObject::Describe(v);
        v("Coins", Coins);
        v("Name", Name);
    }

    int Coins = 5;
    std::string Name = "base";
};

}  // namespace

TEST(HashTest, ComputesTheMd5OfTheUtf8Bytes) {
    // Digests are written as 32 lowercase hex digits, so the comparison also fixes the letter case
    // of the output.
    struct Case {
        std::string text;
        std::string digest;
    };
    // RFC 1321's test suite, plus text beyond ASCII.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"\xc3\xa4", "8419b71c87a225a2c70b50486fbee545"},
    };
    for (const Case& c : cases) EXPECT_EQ(Hash::Compute(c.text), c.digest) << c.text;
    EXPECT_EQ(Hash::Compute("abc"), Hash::Compute("abc"));
    EXPECT_NE(Hash::Compute("abc"), Hash::Compute("abd"));
}

TEST(HashObjectTest, TheHashIsTheDigestOfTheObjectsOwnCompactJson) {
    BalanceConfig config;
    // Before a callback has run, the digest is absent, which is not the same as an empty text.
    EXPECT_EQ(config.Hash(), std::nullopt);
    config.OnBeforeSerialize();
    // The digested text holds "Hash" as an empty text, never the previous digest.
    EXPECT_EQ(config.Hash(), Hash::Compute(R"({"Hash":"","Coins":5,"Name":"base"})"));
    const std::optional<std::string> first = config.Hash();
    // The object now holds a digest, yet the result must not change, which shows that the old one
    // stays out of the digested text.
    config.OnAfterDeserialize();
    EXPECT_EQ(config.Hash(), first);

    config.Coins = 6;
    // Coins is a plain member, so assigning it cannot refresh the digest; the callback has to run
    // again.
    config.OnAfterDeserialize();
    EXPECT_NE(config.Hash(), first);
    EXPECT_EQ(config.Hash(), Hash::Compute(R"({"Hash":"","Coins":6,"Name":"base"})"));
}

TEST(HashObjectTest, TheJsonLayerKeepsTheDigestTheDocumentCarries) {
    auto read = Core::Json::Json::Deserialize<BalanceConfig>(R"({"Coins":9})");
    EXPECT_EQ(read.Hash(), std::nullopt);
    // "authored" is no digest of these members, so its survival shows that reading neither checks
    // nor replaces it.
    read = Core::Json::Json::Deserialize<BalanceConfig>(R"({"Hash":"authored","Coins":9})");
    EXPECT_EQ(read.Hash(), "authored");
    EXPECT_EQ(Core::Json::Json::Serialize(read), R"({"Hash":"authored","Coins":9,"Name":"base"})");
}
