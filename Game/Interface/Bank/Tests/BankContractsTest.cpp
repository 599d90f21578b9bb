/*
 * Builds one shop request and reads it back through the event's described members rather than its
 * getters, then checks the flag test on the result.
 */
#include <gtest/gtest.h>

#include "Core/Events/EventTypeAnalyzer.h"
#include "Game/Interface/Bank/BankEvent.h"

using namespace Game::Interface::Bank;

TEST(BankContractsTest, ABankEventCarriesItsRequestByMemberName) {
    const BankEvent event(BankEvent::SHOW, "hud", BankReason::Moar,
                          BankOption::AutoClose | BankOption::ShowClose);
    const auto* info = Core::Events::EventTypeAnalyzer::TryGetInfo<BankEvent>();
    ASSERT_NE(info, nullptr);
    std::string source;
    BankReason reason = BankReason::None;
    BankOption options = BankOption::Undefined;
    ASSERT_TRUE(info->GetMemberValue("Source", event).TryConvert(source));
    // The member is described as "Reason", so this lookup passes only if names match without
    // regard to case.
    ASSERT_TRUE(info->GetMemberValue("reason", event).TryConvert(reason));
    ASSERT_TRUE(info->GetMemberValue("Options", event).TryConvert(options));
    EXPECT_EQ(source, "hud");
    EXPECT_EQ(reason, BankReason::Moar);
    EXPECT_TRUE(HasFlag(options, BankOption::AutoClose));
    EXPECT_TRUE(HasFlag(options, BankOption::ShowClose));
    EXPECT_FALSE(HasFlag(BankOption::ShowClose, BankOption::AutoClose));
    // Undefined is 0 and 3 & 0 == 0 would match, so HasFlag rejects it explicitly.
    EXPECT_FALSE(HasFlag(options, BankOption::Undefined));
}
