/*
 * Checks the lookup between layer names and layer numbers in both directions, and the answer for
 * names that match no layer.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/ObjectLayers.h"

namespace {

using Engine::Scene::ObjectLayers;

TEST(ObjectLayersTest, NamesAndNumbersAnswerEachOther) {
    struct Case {
        const char* name;
        int layer;
    };
    for (Case c : {Case{"Default", 0}, Case{"Ignore Raycast", 2}, Case{"UI", 5}, Case{"Gameplay", 8},
                   Case{"Overlay", 9}}) {
        EXPECT_EQ(ObjectLayers::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(ObjectLayers::LayerToName(c.layer), c.name) << c.layer;
    }
    // Names match by exact case: "UI" is 5, but "ui" is unknown and gives -1.
    EXPECT_EQ(ObjectLayers::NameToLayer("ui"), -1);
    EXPECT_EQ(ObjectLayers::NameToLayer(""), -1);
    EXPECT_EQ(ObjectLayers::LayerToName(3), "");
}

}  // namespace
