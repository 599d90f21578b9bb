/*
 * Checks that DeviceIds makes a user id and a vendor id once, keeps them in device.json and reads
 * them back in later instances. Each test plays a restart by building another DeviceIds on the
 * same folder, so equal ids must have come through the file.
 */
#include <gtest/gtest.h>

#include "Engine/Device/DeviceIds.h"
#include "Engine/Device/Files.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Random/Guid.h"
#include "TestFolder.h"

using Engine::Device::DeviceIds;
using Engine::Device::Files;

TEST(DeviceIdsTest, IdsAreMadeOnceAndKeptAcrossInstances) {
    const auto folder = FreshTestFolder();
    std::string user, vendor;
    {
        DeviceIds first(folder);
        user = first.UserId();
        vendor = first.VendorId();
        EXPECT_EQ(first.UserId(), user);
    }
    EXPECT_TRUE(Engine::Random::IsGuid(user));
    EXPECT_TRUE(Engine::Random::IsGuid(vendor));
    EXPECT_NE(user, vendor);
    EXPECT_TRUE(Files::Exists(folder / "device.json"));

    DeviceIds second(folder);
    EXPECT_EQ(second.UserId(), user);
    EXPECT_EQ(second.VendorId(), vendor);

    // FreshTestFolder empties this test's one folder again, so this must stay after the checks on
    // the second instance.
    DeviceIds elsewhere(FreshTestFolder() / "other");
    EXPECT_NE(elsewhere.UserId(), user);
}

TEST(DeviceIdsTest, MissingIdIsFilledAndKeptIdsStay) {
    const auto folder = FreshTestFolder();
    // A blank vendor id counts as missing, while "kept-user" is kept although it is no GUID.
    ASSERT_TRUE(Files::Save(folder / "device.json", R"({"userId": "kept-user", "vendorId": "  "})"));
    DeviceIds ids(folder);
    EXPECT_EQ(ids.UserId(), "kept-user");
    const std::string vendor = ids.VendorId();
    EXPECT_TRUE(Engine::Random::IsGuid(vendor));
    EXPECT_EQ(DeviceIds(folder).VendorId(), vendor);
}

TEST(DeviceIdsTest, DamagedFileIsKeptAsideAndLogged) {
    const auto folder = FreshTestFolder();
    ASSERT_TRUE(Files::Save(folder / "device.json", "{\"userId\": \"trunc"));
    // The capture must exist before DeviceIds reads the file, or the warning would be missed.
    Engine::Log::LogCapture log;
    DeviceIds ids(folder);
    EXPECT_FALSE(ids.UserId().empty());
    EXPECT_EQ(log.Count("[Device] Damaged device ids file kept as "), 1);

    const auto names = FileNames(folder);
    ASSERT_EQ(names.size(), 2u);
    // Names come sorted, and the shorter "device.json" precedes its longer ".corrupt-" sibling.
    EXPECT_EQ(names[0], "device.json");
    EXPECT_EQ(names[1].rfind("device.json.corrupt-", 0), 0u);
    EXPECT_EQ(Files::ReadText(folder / names[1]), "{\"userId\": \"trunc");
    EXPECT_EQ(DeviceIds(folder).UserId(), ids.UserId());
}
