/*
 * Checks which entry a config returns for an item and a layer number. The first group whose mask
 * contains the layer decides alone: its entries are tried, then its fallback, and later groups are
 * not asked. Each case names the expected entry by its index in the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Fly/ProjectileConfig.h"
#include "Core/Fly/ProjectileItem.h"
#include "Core/Fly/ProjectileItemGroup.h"

namespace {

using Core::Fly::IProjectile;
using Core::Fly::ProjectileConfig;
using Core::Fly::ProjectileGroup;
using Core::Fly::ProjectileItem;
using Core::Interface::Items::ItemReference;

std::shared_ptr<IProjectile> Item(const std::string& guid) {
    return std::make_shared<ProjectileItem>(ItemReference(guid));
}

struct LookupCase {
    std::string name;
    std::string guid;
    int layer;
    bool found;
    int expected;  // index into the entries of the fixture, -1 for none
};

class ProjectileConfigTest : public ::testing::TestWithParam<LookupCase> {
protected:
    ProjectileConfigTest() {
        auto itemConfig = std::make_shared<Core::Items::AbstractItemConfig>();
        itemConfig->Items = {ItemReference("gem"), ItemReference("star")};
        auto group = std::make_shared<Core::Fly::ProjectileItemGroup>(itemConfig);
        // The expected indexes of the cases refer to this order, so new entries belong at the end.
        entries = {Item("coins"), group, Item("fallback5"), Item("coinsLater"), Item("fallback7")};
        // Layer 5 is in the first two masks, so the order of the groups decides. There coinsLater
        // gives the fallback, entry 2, although the second group lists it.
        config = ProjectileConfig({
            ProjectileGroup(1u << 5, entries[2], {entries[0], entries[1]}),
            ProjectileGroup((1u << 5) | (1u << 6), entries[4], {Item("hard"), entries[3]}),
            ProjectileGroup(1u << 7, nullptr, {Item("hard")}),
        });
    }

    std::vector<std::shared_ptr<IProjectile>> entries;
    ProjectileConfig config;
};

TEST_P(ProjectileConfigTest, TheFirstGroupOfTheLayerDecides) {
    const LookupCase c = GetParam();
    // Starts out non-null so that a failed lookup has to clear it.
    std::shared_ptr<IProjectile> item = Item("stale");
    EXPECT_EQ(config.TryGetItem(c.guid, c.layer, item), c.found);
    if (c.expected < 0)
        EXPECT_EQ(item, nullptr);
    else
        EXPECT_EQ(item, entries[static_cast<std::size_t>(c.expected)]);
}

// Layer 37 wraps to 37 - 32 = 5. On layer 7 a group is found, but its null fallback counts as a
// failure.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectileConfigTest,
                         ::testing::Values(LookupCase{"FirstMatch", "coins", 5, true, 0},
                                           LookupCase{"ItemConfigGroup", "star", 5, true, 1},
                                           LookupCase{"FallbackOverALaterGroupsMatch", "coinsLater", 5, true,
                                                      2},
                                           LookupCase{"LayerModulo32", "coins", 37, true, 0},
                                           LookupCase{"SecondGroupForItsOwnLayer", "coinsLater", 6, true, 3},
                                           LookupCase{"NoGroupForTheLayer", "coins", 4, false, -1},
                                           LookupCase{"AnEmptyFallbackIsNoSuccess", "coins", 7, false, -1}),
                         [](const ::testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

}  // namespace
