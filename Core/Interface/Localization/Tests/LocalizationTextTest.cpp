/*
 * Checks how a LocalizationText is built from a plain key, from a sequence of parameters and from
 * a vector of mixed values, reading the results back through its accessors.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

#include "Core/Interface/Localization/LocalizationText.h"

using namespace Core::Interface::Localization;

namespace {
// Taking the text by reference makes a literal argument convert implicitly, here through the const
// char* constructor.
bool Valid(const LocalizationText& text) {
    return text.IsValid();
}
}  // namespace

TEST(LocalizationTextTest, AKeyConvertsIntoATextWithoutParameters) {
    EXPECT_FALSE(Valid(""));
    EXPECT_FALSE(LocalizationText().IsValid());
    EXPECT_TRUE(Valid("button.ok"));
    const LocalizationText text = std::string("button.ok");
    EXPECT_TRUE(text.Parameters().empty());

    // A sequence is copied; a parameter may itself be a text, localized before formatting.
    std::list<int> counts{3, 4};
    // A std::list is no vector, so the template constructor runs and builds one parameter from
    // each int.
    LocalizationText copied("level.stars", counts);
    EXPECT_EQ(copied.Parameters(), (std::vector<LocalizationParameter>{3, 4}));
    auto nested = std::make_shared<const LocalizationText>("item.coins");
    LocalizationText reward("reward.got", std::vector<LocalizationParameter>{nested, 2.5, nullptr, "x"});
    // Stops the test on a wrong size, since the lines below index elements 0 and 2.
    ASSERT_EQ(reward.Parameters().size(), 4u);
    EXPECT_EQ(std::get<std::shared_ptr<const LocalizationText>>(reward.Parameters()[0].Get())->Key(),
              "item.coins");
    EXPECT_TRUE(reward.Parameters()[2].IsNull());
}
