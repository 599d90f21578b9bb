/*
 * Checks the shape of generated payload ids, first on real random output and then with scripted
 * draws that make the numeric part predictable.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "Core/Common/Base/PayloadGenerator.h"
#include "Engine/Random/Guid.h"
#include "ScriptedRandom.h"

using Core::Common::PayloadGenerator;

TEST(PayloadGeneratorTest, IdsAreAGuidAColonAndTenDigits) {
    const std::string first = PayloadGenerator::Generate();
    const std::string second = PayloadGenerator::Generate();
    EXPECT_NE(first, second);
    for (const auto& id : {first, second}) {
        // 36 characters of GUID, one colon and ten digits make 47.
        ASSERT_EQ(id.size(), 47u) << id;
        EXPECT_EQ(id[36], ':') << id;
        EXPECT_TRUE(Engine::Random::IsGuid(id.substr(0, 36))) << id;
        for (char c : id.substr(0, 36)) EXPECT_FALSE(std::isupper(static_cast<unsigned char>(c))) << id;
        for (char c : id.substr(37)) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << id;
    }
}

TEST(PayloadGeneratorTest, NumberIsDrawnBelowIntMaxAndZeroPadded) {
    ScriptedRandom random;
    random.ints = {42};
    const std::string id = PayloadGenerator::Generate(random);
    EXPECT_EQ(id.substr(36), ":0000000042");
    // The upper bound is exclusive, so the largest number is 2147483646. It already has ten
    // digits, which is why padding to ten keeps the length fixed.
    EXPECT_EQ(random.calls, (std::vector<std::string>{"int[0,2147483647)"}));
    random.ints = {2147483646};
    EXPECT_EQ(PayloadGenerator::Generate(random).substr(37), "2147483646");
}
