/*
 * Pins the names of the sorting layers and their back-to-front order.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "Core/Interface/UI/UISortingLayer.h"

using Core::Interface::UI::UISortingLayer;

TEST(UISortingLayerTest, ElevenLayersFromBackToFrontEachNamedAsItself) {
    // Copying into a vector lets one comparison cover count, order and text, so two swapped names
    // already fail.
    const std::vector<std::string_view> layers(UISortingLayer::LAYERS.begin(), UISortingLayer::LAYERS.end());
    EXPECT_EQ(layers, (std::vector<std::string_view>{"Default", "Background", "Middleground", "Foreground",
                                                     "HUDUnderground", "HUD", "HUDForeground",
                                                     "UIUnderground", "UI", "UIForeground", "UIOverlay"}));
    // Wrapped in a string_view to compare text; two plain char pointers would be compared by
    // address.
    EXPECT_EQ(std::string_view(UISortingLayer::HUD), "HUD");
}
