/*
 * Checks how QuillonGameContext stores and finds custom rules by type, and how a trick restriction
 * matches a trick. Rules are added under their concrete class but can be asked for through an
 * interface, while a restriction compares the handler type that a trick's config reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include <memory>

#include "Game/Interface/Quillon/IEarlyWinRule.h"
#include "Game/Interface/Quillon/ITrickUseRestriction.h"
#include "Game/Quillon/Config/SlowdownTrickConfig.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/SlowdownTrickHandler.h"
#include "Game/Quillon/Model/EarlyWinFullFillRule.h"
#include "Game/Quillon/Model/EarlyWinRule.h"
#include "Game/Quillon/Model/TrickUseRestriction.h"

namespace {

using namespace Game::Quillon;
using Game::Interface::Quillon::IEarlyWinRule;
using Game::Interface::Quillon::ITrickUseRestriction;
using Game::Interface::Quillon::TrickConfigData;

TEST(RulesQueriesTest, TypedRulesAreAddedByTheirOwnClass) {
    QuillonGameContext context;
    context.AddRule<EarlyWinFullFillRule>();
    // Adding the same class again leaves one entry, so the size below stays 1; a different class
    // raises it to 2.
    context.AddRule<EarlyWinFullFillRule>();
    EXPECT_EQ(context.CustomRules().size(), 1u);
    EXPECT_TRUE(context.HasRule<IEarlyWinRule>());
    // A full-fill rule is no plain early-win rule: asking for that one adds it.
    EXPECT_FALSE(context.HasRule<EarlyWinRule>());
    context.AddRule<EarlyWinRule>();
    EXPECT_EQ(context.CustomRules().size(), 2u);
}

TEST(RulesQueriesTest, ACheckIsNotCalledWithoutARestrictionOfItsKind) {
    QuillonGameContext context;
    int calls = 0;
    // Returns true on its first call, so a false result together with a zero count shows that the
    // check never ran.
    const auto check = [&](const ITrickUseRestriction&) { return ++calls > 0; };
    EXPECT_FALSE(context.IsRestricted<ITrickUseRestriction>(check));
    EXPECT_EQ(calls, 0);
}

// A handler class of its own, derived from no other.
class OtherHandler {};
// Reports a handler unrelated to SlowdownTrickHandler, which makes it the negative case for the
// restriction below.
class OtherTrick final : public TrickConfigData {
public:
    const std::type_info& HandlerType() const override { return typeid(OtherHandler); }
    std::string AnalyticSourceName() const override { return "trick_other"; }
};

TEST(RulesQueriesTest, ATrickRestrictionHoldsBackTricksOfExactlyItsHandler) {
    const TrickUseRestriction<SlowdownTrickHandler> restriction;
    EXPECT_TRUE(restriction.IsRestricted(SlowdownTrickConfig()));
    EXPECT_FALSE(restriction.IsRestricted(OtherTrick()));
}

}  // namespace
