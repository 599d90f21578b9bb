/*
 * Reads a held-item requirement from JSON and follows its answer as one permanent item goes from
 * unknown to unacquired to acquired. Each question goes from the local Check helper to the
 * RequirementChecker, which passes it to the installed ItemHeldChecker, and that one asks the
 * ItemManager. The checker therefore needs its item manager and its installation before the first
 * question.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemRequirements.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/Transaction.h"
#include "Core/Json/Json.h"
#include "Core/Requirements/RequirementChecker.h"

namespace {

using Core::Interface::Items::ItemReference;
using Core::Interface::Items::PermanentStatus;
using namespace Core::Items;

const ItemReference kPass("ba77a5", "pass");
const ItemReference kOther("07e4", "other");

class PassProvider final : public AbstractItemProvider {
public:
    std::shared_ptr<ItemProfile> Profile() override { return profile; }
    // Only the pass is owned, so any other GUID serves as an item without a provider.
    std::vector<ItemReference> Items() const override { return {kPass}; }
    std::vector<ItemReference> Permanent() const override { return {kPass}; }
    std::string Name() const override { return "PassProvider"; }
    std::shared_ptr<ItemProfile> profile = std::make_shared<ItemProfile>();
};

// A minimal holder for the JSON reader: the list goes through its own converter, so the
// requirement is read from its "__type" as in real content.
class Gate {
public:
    template <class V>
    void Describe(V& v) {
        v("Requirements", Requirements, Core::Interface::Requirements::JsonConverterRequirementList());
    }
    Core::Interface::Requirements::RequirementList Requirements;
};

bool Check(Core::Requirements::RequirementChecker& checker, const std::string& item, bool value) {
    // The item is pasted into the JSON without escaping, so pass plain identifiers only.
    const auto gate =
        Core::Json::Json::Deserialize<Gate>(R"({"Requirements":[{"__type":"RequirementItemHeld","Item":")" +
                                            item + R"(","Value":)" + (value ? "true" : "false") + "}]}");
    // A requirement dropped while reading would leave an empty list, and the answer would then say
    // nothing about the item.
    EXPECT_EQ(gate.Requirements.size(), 1u);
    return checker.Check(gate.Requirements);
}

// The read requirement asks the item manager: an item no provider owns, or one held but
// not acquired, is not held; "Value" false asks for the opposite.
TEST(ItemRequirementsTest, APermanentItemIsHeldOnlyOnceAcquired) {
    ItemTypes::Register();
    ItemHeldChecker::Register();
    auto items = std::make_shared<ItemManager>();
    items->Register(std::make_shared<PassProvider>());
    auto checker = std::make_shared<Core::Requirements::RequirementChecker>();
    auto held = std::make_shared<ItemHeldChecker>();
    held->SetItems(items);
    checker->Install<RequirementItemHeld>(held);

    // No record has been granted yet, so the pass counts as not held, and the opposite question is
    // true.
    EXPECT_FALSE(Check(*checker, "ba77a5", true));
    EXPECT_TRUE(Check(*checker, "ba77a5", false));
    EXPECT_FALSE(Check(*checker, "07e4", true)) << "no provider owns it";
    // Grants a record without the acquired status: having a record must not be enough.
    ASSERT_TRUE(items->Apply(std::make_shared<Transaction>(
        Core::Interface::Items::TransactionType::Paid,
        std::make_shared<PermanentPack>(kPass, PermanentStatus::Unacquired), "test")));
    EXPECT_FALSE(Check(*checker, "ba77a5", true)) << "known, not acquired";
    ASSERT_TRUE(items->Apply(std::make_shared<Transaction>(
        Core::Interface::Items::TransactionType::Paid,
        std::make_shared<PermanentPack>(kPass, PermanentStatus::Acquired), "test")));
    // Once acquired, both answers flip compared with the first two questions.
    EXPECT_TRUE(Check(*checker, "ba77a5", true));
    EXPECT_FALSE(Check(*checker, "ba77a5", false));

    // Without the item manager nothing is held.
    held->SetItems(nullptr);
    EXPECT_FALSE(Check(*checker, "ba77a5", true));
    // Uninstall identifies the checker by its address, so held must still be alive here.
    checker->Uninstall(held.get());
}

}  // namespace
