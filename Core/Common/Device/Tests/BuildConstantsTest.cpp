/*
 * Checks the build flags, the constants loaded through BuildConstants and the signing settings.
 * The debug flag, the resource loader and the environment variable belong to the whole process, so
 * each test that changes one of them puts it back or clears it before it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "Core/Common/Device/BuildConstants.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Device/SigningSettings.h"

using Core::Common::BuildConstants;
using Core::Common::BuildConstantsAsset;
using Core::Common::Constants;
using Core::Common::SigningSettings;

namespace {

TEST(ConstantsTest, FlagsOfThisBuild) {
#ifdef GAME_ADMIN
    EXPECT_TRUE(Constants::Admin());
#else
    EXPECT_FALSE(Constants::Admin());
#endif
    // These are checked while compiling, so a build with another value for one of them stops here,
    // whereas the run-time flags only fail the test.
    static_assert(Constants::Release());
    static_assert(Constants::Analytics());
    static_assert(!Constants::Editor());
    EXPECT_FALSE(Constants::Debug());
    EXPECT_FALSE(Constants::DebugLocales());
}

TEST(ConstantsTest, BuildTypeIsDebugThenAdminThenProduction) {
    EXPECT_STREQ(Constants::BuildTypeTag, "Game.BuildType");
    EXPECT_EQ(Constants::BuildTypeOf(true, true), "Debug");
    EXPECT_EQ(Constants::BuildTypeOf(true, false), "Debug");
    EXPECT_EQ(Constants::BuildTypeOf(false, true), "Admin");
    EXPECT_EQ(Constants::BuildTypeOf(false, false), "Production");

    EXPECT_EQ(Constants::BuildType(), Constants::Admin() ? "Admin" : "Production");
    Constants::SetDebug(true);
    EXPECT_EQ(Constants::BuildType(), "Debug");
    Constants::SetDebug(false);
}

TEST(BuildConstantsTest, ReadsTheResourceOnceAndFailsWithoutIt) {
    int loads = 0;
    BuildConstantsAsset asset;
    asset.title = "Cleaner";
    asset.commit = "abc123";
    // The loader reads the local asset by reference, so a second load would return "changed". The
    // unchanged title and the count of 1 show that it is not asked again.
    BuildConstants::SetResourceLoader([&](std::string_view name) -> std::optional<BuildConstantsAsset> {
        ++loads;
        if (name != "BuildConstants") return std::nullopt;
        return asset;
    });
    EXPECT_EQ(BuildConstants::Title(), "Cleaner");
    asset.title = "changed";  // the private copy stays
    EXPECT_EQ(BuildConstants::Title(), "Cleaner");
    EXPECT_EQ(BuildConstants::Commit(), "abc123");
    EXPECT_EQ(loads, 1);

    // Setting a loader also drops the copy made before: if "Cleaner" were still held, Title would
    // return it instead of throwing.
    BuildConstants::SetResourceLoader([](std::string_view) { return std::optional<BuildConstantsAsset>(); });
    EXPECT_THROW(
        {
            try {
                BuildConstants::Title();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "The resource \"BuildConstants\" is missing.");
                // Rethrown so that EXPECT_THROW, which encloses this handler, still sees the
                // exception whose text was just checked.
                throw;
            }
        },
        std::runtime_error);
    BuildConstants::SetResourceLoader({});
    EXPECT_FALSE(BuildConstants::ApplicationVersion().empty());
    EXPECT_GE(BuildConstants::BundleVersionCode(), 1);
}

TEST(SigningSettingsTest, KeystorePasswordComesOnlyFromTheEnvironment) {
    ::unsetenv(SigningSettings::KeystorePassVariable);
    EXPECT_EQ(SigningSettings::KeystorePass(), std::nullopt);
    ::setenv(SigningSettings::KeystorePassVariable, "from-pipeline", 1);
    EXPECT_EQ(SigningSettings::KeystorePass(), "from-pipeline");
    ::unsetenv(SigningSettings::KeystorePassVariable);
    EXPECT_FALSE(BuildConstants::KeystoreName().empty());
}

}  // namespace
