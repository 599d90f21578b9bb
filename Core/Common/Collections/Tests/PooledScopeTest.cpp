/*
 * Checks that pooled scopes lend an instance, empty it when the scope ends and hand the same
 * instance to the next borrower, and that Pool returns items in the order they were stored. The
 * scope tests compare addresses: the pool is last in, first out and belongs to the thread, so an
 * instance just returned is the next one lent. Its address stays valid after the scope, because
 * the pool then owns the object. A borrow of the same type slipped in between would take that
 * instance and break such a comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <queue>
#include <stack>
#include <string>
#include <vector>

#include "Core/Common/Collections/DictionaryScope.h"
#include "Core/Common/Collections/HashSetScope.h"
#include "Core/Common/Collections/ListScope.h"
#include "Core/Common/Collections/OrderedDictionaryScope.h"
#include "Core/Common/Collections/Pool.h"
#include "Core/Common/Collections/PropertiesScope.h"
#include "Core/Common/Collections/QueueScope.h"
#include "Core/Common/Collections/SortedDictionaryScope.h"
#include "Core/Common/Collections/StackScope.h"
#include "Core/Common/Collections/StopwatchScope.h"
#include "Core/Common/Collections/StringBuilderScope.h"

using namespace Core::Common;

namespace {

// A type no other test borrows, so the pool counts below are exact.
struct Marker {
    int id = 0;
};

// The pool keeps what it lent for the whole run: a test that counts it starts from an empty
// one and leaves it empty, however often and in whatever order the tests run.
template <class T>
void Drain() {
    while (PoolUtility<T>::Count() > 0) PoolUtility<T>::Pull();
}

}  // namespace

TEST(PooledScopeTest, ReturnedListComesBackEmptyWithItsCapacity) {
    std::vector<int>* first = nullptr;
    std::size_t capacity = 0;
    {
        auto scope = ListScope<int>::Create(first);
        first->assign({1, 2, 3});
        // Measured before the scope ends, since emptying the list must keep this reserved memory.
        capacity = first->capacity();
    }
    std::vector<int>* second = nullptr;
    auto scope = ListScope<int>::Create(second);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->empty());
    EXPECT_GE(second->capacity(), capacity);
}

TEST(PooledScopeTest, NestedScopesGetDistinctInstancesAndTheLastReturnedComesFirst) {
    using Scope = ListScope<Marker>;
    // Without this, instances left by an earlier borrower would be lent first and raise the count
    // expected below.
    Drain<std::vector<Marker>>();
    std::vector<Marker>* outer = nullptr;
    std::vector<Marker>* inner = nullptr;
    {
        auto a = Scope::Create(outer);
        {
            auto b = Scope::Create(inner);
            EXPECT_NE(outer, inner);
        }
    }
    // The inner scope ends first, so its list is pushed first and the outer one lands on top,
    // where the next Create takes it.
    EXPECT_EQ(PoolUtility<std::vector<Marker>>::Count(), 2u);
    {
        auto next = Scope::Create();
        EXPECT_EQ(next.Get(), outer);
    }
    Drain<std::vector<Marker>>();
}

TEST(PooledScopeTest, ElementsAreReleasedAndASecondDisposeDoesNothing) {
    auto shared = std::make_shared<int>(5);
    std::vector<std::shared_ptr<int>>* list = nullptr;
    auto scope = ListScope<std::shared_ptr<int>>::Create(list);
    list->push_back(shared);
    EXPECT_EQ(shared.use_count(), 2);
    // Counted while the list is on loan, so one return makes it exactly one more. A difference is
    // used because earlier runs may have left idle lists behind.
    const auto idleBefore = PoolUtility<std::vector<std::shared_ptr<int>>>::Count();
    scope.Dispose();
    // The first call moved the pointer out of the scope, and Dispose stops at the empty pointer.
    // Without that check it would dereference null; the destructor at the end of the test relies
    // on it too.
    scope.Dispose();
    // The list itself lives on in the pool, so the count drops to 1 only because its elements were
    // cleared.
    EXPECT_EQ(shared.use_count(), 1);
    EXPECT_EQ(PoolUtility<std::vector<std::shared_ptr<int>>>::Count(), idleBefore + 1);
}

TEST(PooledScopeTest, ScopeReturnsItsInstanceWhenLeftByAnException) {
    std::string* builder = nullptr;
    try {
        auto scope = StringBuilderScope::Create(builder);
        builder->append("partial");
        // Unwinding destroys the scope before the handler runs, so the builder is already back in
        // the pool when the next Create asks for one.
        throw std::runtime_error("fail");
    } catch (const std::runtime_error&) {
    }
    std::string* again = nullptr;
    auto scope = StringBuilderScope::Create(again);
    EXPECT_EQ(again, builder);
    EXPECT_TRUE(again->empty());
}

TEST(PooledScopeTest, EachKindIsResetOnReturn) {
    Stopwatch* watch = nullptr;
    {
        auto scope = StopwatchScope::Create(watch);
        watch->Start();
    }
    {
        Stopwatch* again = nullptr;
        auto scope = StopwatchScope::Create(again);
        EXPECT_EQ(again, watch);
        // The stopwatch was returned while running, so the reset has to stop it as well as zero
        // its time.
        EXPECT_FALSE(again->IsRunning());
        EXPECT_EQ(again->Elapsed().count(), 0);
    }

    Properties* bag = nullptr;
    {
        auto scope = PropertiesScope::Create(bag);
        // Clearing removes the entries but not this flag, so the next borrower inherits it and has
        // to set it when it matters.
        bag->SetIgnoreNullValues(false);
        bag->Add("k", 1);
    }
    {
        Properties* again = nullptr;
        auto scope = PropertiesScope::Create(again);
        EXPECT_EQ(again->Count(), 0);
        EXPECT_FALSE(again->IgnoreNullValues());  // the flag stays as the borrower left it
    }

    // The unnamed scope lives until the end of its full statement, so the push comes first and the
    // return to the pool after it. Neither std::queue nor std::stack has a clear function, so
    // these two go through the branch of ResetPooled that reaches the hidden container.
    std::queue<int>* queue = nullptr;
    { QueueScope<int>::Create(queue)->push(1); }
    {
        auto scope = QueueScope<int>::Create(queue);
        EXPECT_TRUE(queue->empty());
    }
    std::stack<int>* stack = nullptr;
    { StackScope<int>::Create(stack)->push(1); }
    {
        auto scope = StackScope<int>::Create(stack);
        EXPECT_TRUE(stack->empty());
    }
    std::unordered_set<int>* set = nullptr;
    { HashSetScope<int>::Create(set)->insert(1); }
    EXPECT_TRUE(HashSetScope<int>::Create()->empty());
    { SortedDictionaryScope<int, int>::Create()->emplace(1, 1); }
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((SortedDictionaryScope<int, int>::Create()->empty()));
    { OrderedDictionaryScope<int, int>::Create()->Add(1, 1); }
    EXPECT_EQ((OrderedDictionaryScope<int, int>::Create()->Count()), 0);

    std::unordered_map<std::string, int>* map = nullptr;
    { DictionaryScope<std::string, int>::Create(map)->emplace("a", 1); }
    {
        auto scope = DictionaryScope<std::string, int>::Create(map);
        EXPECT_TRUE(map->empty());
    }
}

TEST(PoolTest, FetchesInStoreOrderAndIgnoresNull) {
    Pool<std::shared_ptr<int>> pool;
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    pool.Store(a);
    pool.Store(b);
    // Ignoring null on Store lets a null from Fetch mean one thing only: the pool is empty, as the
    // last check shows.
    pool.Store(nullptr);
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool.Fetch(), a);
    EXPECT_EQ(pool.Fetch(), b);
    EXPECT_EQ(pool.Fetch(), nullptr);
}
