/*
 * Checks the masking and shortening of log text: the key decides whether a value is replaced, JSON
 * is searched for such keys at any depth, and long text is cut with its full size noted.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Quorrel/LogRedaction.h"

using Core::Quorrel::LogRedaction;

TEST(LogRedactionTest, SecretKeysAreCredentialsAndDeviceIdentifiers) {
    for (const char* key :
         {"token", "access_token", "X-Auth-Token", "password", "api_key", "apiKey", "session", "device_id",
          "deviceId", "AdvertID", "idfa", "gaid", "android_id", "vendorId", "signature"}) {
        EXPECT_TRUE(LogRedaction::IsSecretKey(key)) << key;
    }
    for (const char* key : {"user_id", "userId", "id", "campaign_id", "bundleId", "no_ads", "environment",
                            "quorrel_environment", "platform", "version", "android"}) {
        EXPECT_FALSE(LogRedaction::IsSecretKey(key)) << key;
    }
    EXPECT_EQ(LogRedaction::Value("auth", "Bearer x"), "<redacted>");
    EXPECT_EQ(LogRedaction::Value("no_ads", "True"), "True");
}

TEST(LogRedactionTest, JsonAnswersAreMaskedAtAnyDepthAndCut) {
    // A secret key hides its whole value, so the object under session becomes one string and its
    // inner token disappears with it.
    EXPECT_EQ(
        LogRedaction::Json(R"({"user_id":"u1","session":{"token":"abc"},"list":[{"password":"p","n":1}]})"),
        R"({"user_id":"u1","session":"<redacted>","list":[{"password":"<redacted>","n":1}]})");
    EXPECT_EQ(LogRedaction::Json("not json"), "not json");
    const std::string big(5000, 'a');
    // 4096 bytes are kept, and the suffix gives the size before the cut.
    EXPECT_EQ(LogRedaction::Json(big), std::string(4096, 'a') + "... (5000 bytes)");
    // A cut never splits a UTF-8 sequence.
    EXPECT_EQ(LogRedaction::Cut("a\xc3\xa4", 2), "a... (3 bytes)");
}
