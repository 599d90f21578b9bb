/*
 * Checks the static helpers of CollectionExtensions against vectors, lists, arrays, sets, maps and
 * OrderedDictionary. Randomness is pinned in different ways: ScriptedRandom replays prepared
 * answers and logs the requests it receives in `calls`, seeded Generator objects repeat their
 * sequence, and overloads without a generator argument draw from the shared generator. That shared
 * generator keeps its state from one test to the next, so a test whose result depends on
 * particular draws sets the state first, with InitState or MakeSharedDrawTheUpperEnd. The logged
 * strings show the requested range, with `)` for an excluded and `]` for an included upper end, so
 * a changed number or order of draws fails as well as a changed result.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Common/Base/OrderedDictionary.h"
#include "Core/Common/Base/Tests/ScriptedRandom.h"
#include "Core/Common/Collections/CollectionExtensions.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Random/Generator.h"
#include "Engine/Random/Random.h"

using Core::Common::CollectionExtensions;
using Ext = Core::Common::CollectionExtensions;

namespace {

using Strings = std::vector<std::string>;

// Puts the shared generator in a state whose next 32 bits are all ones, so that its next
// real draw in [0, x] answers exactly x. The generator's output is rotl(s1 * 5, 7) * 9.
void MakeSharedDrawTheUpperEnd() {
    // Unsigned products wrap modulo 2^32, so multiplying by these constants undoes a
    // multiplication by 9 and by 5: 0x38E38E39 * 9 = 0x200000001, whose low 32 bits are 1, and
    // 0xCCCCCCCD * 5 = 0x400000001 likewise.
    constexpr std::uint32_t inverseOf9 = 0x38E38E39u;
    constexpr std::uint32_t inverseOf5 = 0xCCCCCCCDu;
    const std::uint32_t rotated = 0xFFFFFFFFu * inverseOf9;
    // A rotation right by 7 undoes the rotation left by 7. The steps run in the reverse order of
    // the output formula: first the 9, then the rotation, then the 5.
    const std::uint32_t times5 = (rotated >> 7) | (rotated << 25);
    // Only the second state word enters the next output; the other three merely influence the
    // draws after it.
    Engine::Random::Shared()->SetState({1u, times5 * inverseOf5, 2u, 3u});
}

// Counts its Dispose calls, so that a test can tell a skipped element (0) from one disposed twice
// (2).
struct Resource {
    int disposed = 0;
    void Dispose() { ++disposed; }
};

// Clone returns a pointer to the base type, so Ext::Clone has to cast the result back to the
// element type of the collection. The derived types below cover a cast that succeeds and one that
// fails.
struct Shape {
    virtual ~Shape() = default;
    virtual std::shared_ptr<Shape> Clone() const = 0;
};
struct Circle : Shape {
    int radius = 1;
    std::shared_ptr<Shape> Clone() const override { return std::make_shared<Circle>(*this); }
};
struct Square : Shape {
    std::shared_ptr<Shape> Clone() const override { return std::make_shared<Square>(*this); }
};
// Clones itself into a Square, which is not an Odd, so the cast back to Odd yields null.
struct Odd : Shape {
    std::shared_ptr<Shape> Clone() const override { return std::make_shared<Square>(); }
};

}  // namespace

// The target index counts in the list after the removal: moving 1 to 3 takes out "b", leaving a c
// d e, and inserts it at index 3, giving a c d b e. An index outside the list, on either side,
// leaves the list as it was instead of throwing.
TEST(CollectionExtensionsTest, MoveShiftsTheElementsBetween) {
    const Strings start{"a", "b", "c", "d", "e"};
    const struct {
        int from;
        int to;
        Strings expected;
    } cases[] = {
        {1, 3, {"a", "c", "d", "b", "e"}},
        {3, 1, {"a", "d", "b", "c", "e"}},
        {2, 7, start},
        {-1, 2, start},
        {2, 2, start},
        {0, 4, {"b", "c", "d", "e", "a"}},
    };
    for (const auto& c : cases) {
        Strings list = start;
        Ext::Move(list, c.from, c.to);
        EXPECT_EQ(list, c.expected) << c.from << " -> " << c.to;
    }
}

TEST(CollectionExtensionsTest, ChunkByCutsConsecutiveRuns) {
    std::vector<int> numbers(7);
    std::iota(numbers.begin(), numbers.end(), 1);
    // The last chunk holds the remainder: 7 elements in chunks of 3 give sizes 3, 3 and 1. An
    // empty input gives no chunk at all, not one empty chunk.
    EXPECT_EQ(Ext::ChunkBy(numbers, 3), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}, {7}}));
    EXPECT_TRUE(Ext::ChunkBy(std::vector<int>{}, 3).empty());
    EXPECT_THROW(Ext::ChunkBy(numbers, 0), std::invalid_argument);
}

TEST(CollectionExtensionsTest, WeightedPickSkipsZeroWeightsUntilTheDrawReachesTheTotal) {
    const Strings items{"first", "second", "third"};
    auto weight = [](const std::string& item) { return item == "second" ? 1.f : 0.f; };

    Engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(Ext::Random(items, weight), "second");

    // The draw now equals the total weight of 1. The running sums are 0, 1 and 1, none of them
    // above the target, so the pick falls through to the last element even though its weight is 0.
    MakeSharedDrawTheUpperEnd();
    EXPECT_EQ(Ext::Random(items, weight), "third");

    // A caller's generator scales a draw in [0, 1) by the total.
    ScriptedRandom random;
    // The target is 0.999 * 1, which stays below the total, so "second" is reached and the
    // fallback to the last element is not.
    random.doubles = {0.999};
    EXPECT_EQ(Ext::Random(items, weight, random), "second");
    EXPECT_EQ(random.calls, (Strings{"double"}));

    // Proportions follow the weights.
    Engine::Random::Generator generator(5);
    const std::vector<int> values{1, 2};
    int twos = 0;
    for (int i = 0; i < 3000; ++i)
        twos += Ext::Random(
                    values, [](int v) { return v == 2 ? 3.f : 1.f; }, generator) == 2;
    // The weights 1 and 3 give the value 2 a share of 3/4. The standard deviation over 3000 picks
    // is about 0.008, so the tolerance is roughly five of them; the fixed seed makes the outcome
    // repeatable anyway.
    EXPECT_NEAR(twos / 3000.0, 0.75, 0.04);
}

TEST(CollectionExtensionsTest, WeightedSetPickHasNoLastElementFallback) {
    const std::set<int> set{4, 5, 6};
    // With a total of 0 the target is 0 too, and the first element already reaches it with its
    // running sum of 0. The list form would end at its last element here.
    EXPECT_EQ(Ext::Random(set, [](int) { return 0.f; }), 4);

    ScriptedRandom random;
    random.values = {1.f};  // target = total
    // The running sums are 0 for 4 and 2 for 5. The sum at 5 equals the target 2, and for a set
    // reaching the target is enough, so 5 is picked and 6 is not.
    EXPECT_EQ(Ext::Random(
                  set, [](int v) { return v == 5 ? 2.f : 0.f; }, random),
              5);
    EXPECT_EQ(random.calls, (Strings{"real[0,2]"}));
    EXPECT_EQ(Ext::Random(std::set<int>{}, [](int) { return 1.f; }), 0);
}

TEST(CollectionExtensionsTest, SeededShufflesRepeat) {
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    std::iota(b.begin(), b.end(), 0);
    Engine::Random::Generator first(1234), second(1234);
    Ext::Shuffle(a, first);
    Ext::Shuffle(b, second);
    // Equal seeds must give equal orders. The checks below add that the order really changed and
    // that 19 is still the largest element, so the comparison is not between two untouched lists.
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NE(a, sorted);
    EXPECT_EQ(sorted[19], 19);
}

TEST(CollectionExtensionsTest, ShufflesDrawInTheDocumentedOrder) {
    {
        ScriptedRandom random;
        std::vector<int> list{0, 1, 2, 3, 4};
        // The first step swaps index 0 with index 4, giving 4 1 2 3 0; the later answers name the
        // step's own index and change nothing. Five elements need four draws, as the last one has
        // no partner left.
        random.ints = {4, 1, 2, 3};
        Ext::Shuffle(list, random);
        EXPECT_EQ(random.calls, (Strings{"int[0,5)", "int[1,5)", "int[2,5)", "int[3,5)"}));
        EXPECT_EQ(list, (std::vector<int>{4, 1, 2, 3, 0}));
    }
    {
        // The range form draws every partner from the whole range.
        ScriptedRandom random;
        std::vector<int> list{0, 1, 2, 3, 4, 5};
        // The range starts at index 2 and has 3 elements. Swapping index 2 with 4 gives 0 1 4 3 2
        // 5, then index 3 with 2 gives 0 1 3 4 2 5. The third answer stays unused, since a range
        // of 3 takes two draws. Indices 0, 1 and 5 lie outside and must not move.
        random.ints = {4, 2, 2};
        Ext::Shuffle(list, random, 2, 3);
        EXPECT_EQ(random.calls, (Strings{"int[2,5)", "int[2,5)"}));
        EXPECT_EQ(list, (std::vector<int>{0, 1, 3, 4, 2, 5}));
    }
    {
        // A prefix of an array; nothing drawn for 0 or 1 element or a count of 1.
        ScriptedRandom random;
        std::array<int, 5> array{0, 1, 2, 3, 4};
        // Swapping index 0 with 2 gives 2 1 0, then index 1 with 2 gives 2 0 1; the elements 3 and
        // 4 are past the prefix.
        random.ints = {2, 2};
        Ext::Shuffle(array, random, 3);
        EXPECT_EQ(random.calls, (Strings{"int[0,3)", "int[1,3)"}));
        EXPECT_EQ(array, (std::array<int, 5>{2, 0, 1, 3, 4}));
        random.calls.clear();
        std::vector<int> one{7};
        Ext::Shuffle(one, random);
        Ext::Shuffle(array, random, 1, 1);
        EXPECT_TRUE(random.calls.empty());
    }
    std::vector<int> small{1, 2};
    EXPECT_THROW(Ext::Shuffle(small, 3), std::out_of_range);
    // Start 1 plus count 2 ends at 3, past the 2 elements, although each number alone would fit.
    EXPECT_THROW(Ext::Shuffle(small, 1, 2), std::out_of_range);
}

// The answer to an empty input depends on the collection type: vectors and std::list give a
// default value, while arrays, spans and sets throw std::out_of_range. Callers that swap one type
// for another change this behaviour.
TEST(CollectionExtensionsTest, RandomPicksFromEmptyInputsNeverReadOutOfBounds) {
    const std::vector<std::string> emptyList;
    EXPECT_EQ(Ext::Random(emptyList), "");
    int index = 9;
    // The index starts at 9 to show that the call overwrites it. It becomes 0 even though no
    // element was picked, so an index of 0 alone does not prove a hit.
    EXPECT_EQ(Ext::Random(emptyList, index), "");
    EXPECT_EQ(index, 0);

    ScriptedRandom random;
    EXPECT_EQ(Ext::Random(emptyList, random), "");
    EXPECT_EQ(Ext::Random(std::list<int>{}, random), 0);
    // An empty input must not consume a draw, or a seeded sequence would shift for the picks after
    // it.
    EXPECT_TRUE(random.calls.empty());

    const std::array<int, 0> emptyArray{};
    EXPECT_THROW(Ext::Random(emptyArray), std::out_of_range);
    EXPECT_THROW(Ext::Random(std::span<const int>()), std::out_of_range);
    EXPECT_THROW(Ext::Random(std::set<int>{}), std::out_of_range);

    const std::vector<std::shared_ptr<int>> emptyPointers;
    EXPECT_EQ(Ext::Random(emptyPointers, [](const std::shared_ptr<int>&) { return 1.f; }), nullptr);
}

TEST(CollectionExtensionsTest, RandomPicksUseOneDrawOverTheCount) {
    ScriptedRandom random;
    random.ints = {2, 1};
    const std::vector<char> list{'a', 'b', 'c'};
    EXPECT_EQ(Ext::Random(list, random), 'c');
    EXPECT_EQ(Ext::Random(std::list<char>{'x', 'y', 'z'}, random), 'y');
    EXPECT_EQ(random.calls, (Strings{"int[0,3)", "int[0,3)"}));

    const std::set<int> set{10, 20, 30};
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(set.contains(Ext::Random(set)));
}

TEST(CollectionExtensionsTest, ExclusionPicksAmongDistinctRemainingElements) {
    const Strings list{"a", "a", "b"};
    const Strings everything{"a", "b"};
    // With nothing left after the exclusion the answer is the default value, here an empty string.
    EXPECT_EQ(Ext::Random(list, everything), "");
    const Strings onlyA{"a"};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Ext::Random(list, onlyA), "b");

    Engine::Random::InitState(99);
    int as = 0;
    // An empty exclusion list still goes through the distinct elements, so a, a, b counts as a and
    // b, half each. A null exclusion list, tested below, picks from the list as it is, where "a"
    // fills two of three places.
    const Strings none;
    for (int i = 0; i < 3000; ++i) as += Ext::Random(list, none) == "a";
    EXPECT_NEAR(as / 3000.0, 0.5, 0.04);  // distinct: a and b alike
    as = 0;
    const Strings* noExclusion = nullptr;
    for (int i = 0; i < 3000; ++i) as += Ext::Random(list, noExclusion) == "a";
    EXPECT_NEAR(as / 3000.0, 2.0 / 3.0, 0.04);  // the list itself: a twice as likely
}

TEST(CollectionExtensionsTest, StackAccessAndReads) {
    Strings list{"a", "b", "c"};
    EXPECT_EQ(Ext::Peek(list), "c");
    EXPECT_EQ(Ext::Pop(list), "c");
    EXPECT_EQ(list, (Strings{"a", "b"}));
    EXPECT_EQ(Ext::Pop(list, 0), "a");
    // An index past the end throws, while the form without an index answers an empty list with a
    // default value.
    EXPECT_THROW(Ext::Pop(list, 5), std::out_of_range);
    Strings empty;
    EXPECT_EQ(Ext::Pop(empty), "");
    EXPECT_EQ(Ext::Peek(empty), "");
    EXPECT_TRUE(empty.empty());

    const Strings abc{"a", "b", "c"};
    EXPECT_EQ(Ext::Get(abc, -1), "");
    EXPECT_EQ(Ext::Get(abc, 3), "");
    EXPECT_EQ(Ext::Get(abc, 3, std::string("z")), "z");
    EXPECT_EQ(Ext::Get(abc, 1), "b");

    Strings swapped = abc;
    Ext::Swap(swapped, 0, 2);
    EXPECT_EQ(swapped, (Strings{"c", "b", "a"}));
    EXPECT_THROW(Ext::Swap(swapped, 0, 3), std::out_of_range);

    EXPECT_EQ(Ext::Unique(Strings{"b", "a", "b", "c", "a"}), (Strings{"b", "a", "c"}));
    const Strings* absent = nullptr;
    // A null source counts as an empty one. Add builds a new list and leaves its source alone,
    // which the size check on `abc` confirms.
    EXPECT_EQ(Ext::Add(absent, std::string("x")), (Strings{"x"}));
    EXPECT_EQ(Ext::Add(abc, std::string("d")), (Strings{"a", "b", "c", "d"}));
    EXPECT_EQ(abc.size(), 3u);

    EXPECT_EQ(Ext::IndexOf(abc, [](const std::string& s) { return s >= "b"; }), 1);
    EXPECT_EQ(Ext::LastIndexOf(abc, [](const std::string& s) { return s >= "b"; }), 2);
    EXPECT_EQ(Ext::FindIndex(abc, [](const std::string& s) { return s == "q"; }), -1);
    EXPECT_EQ(Ext::FindAllIndexes(abc, [](const std::string& s) { return s != "b"; }),
              (std::vector<int>{0, 2}));
    EXPECT_TRUE(Ext::IsNullOrEmpty(empty));
    EXPECT_TRUE(Ext::IsNullOrEmpty(absent));
    EXPECT_FALSE(Ext::IsNullOrEmpty(abc));
}

TEST(CollectionExtensionsTest, ResizeCutsOrAppendsFreshInstances) {
    std::vector<int> five{1, 2, 3, 4, 5};
    Ext::Resize(five, 2);
    EXPECT_EQ(five, (std::vector<int>{1, 2}));
    // The factory runs once per missing element, in order: going from 2 to 4 elements calls it
    // twice and appends 10 and 11.
    int next = 10;
    Ext::Resize(five, 4, [&] { return next++; });
    EXPECT_EQ(five, (std::vector<int>{1, 2, 10, 11}));
    EXPECT_THROW(Ext::Resize(five, -1), std::out_of_range);

    std::vector<std::shared_ptr<Resource>> objects;
    // Growing without a factory creates a separate object for each new place, not null pointers
    // and not one shared object.
    Ext::Resize(objects, 3);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_NE(objects[0], nullptr);
    EXPECT_NE(objects[0], objects[1]);
    EXPECT_NE(objects[1], objects[2]);
}

TEST(CollectionExtensionsTest, DisposeDisposesEachElementOnceThenClears) {
    // The test keeps its own pointers, so the counters can still be read after the list has
    // dropped its elements. The null between them must be skipped.
    auto a = std::make_shared<Resource>();
    auto b = std::make_shared<Resource>();
    std::vector<std::shared_ptr<Resource>> list{a, nullptr, b};
    Ext::Dispose(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(a->disposed, 1);
    EXPECT_EQ(b->disposed, 1);
}

TEST(CollectionExtensionsTest, CloneClonesEveryElement) {
    auto circle = std::make_shared<Circle>();
    circle->radius = 4;
    std::vector<std::shared_ptr<Shape>> shapes{circle, nullptr};
    shapes.reserve(10);
    auto copy = Ext::Clone(shapes);
    ASSERT_EQ(copy.size(), 2u);
    // The copy takes over the reserved capacity, not just the size of 2.
    EXPECT_GE(copy.capacity(), 10u);
    EXPECT_NE(copy[0], shapes[0]);
    // A radius of 4 instead of the default 1 proves that the values were copied and that the
    // derived type survived the call through the base pointer.
    EXPECT_EQ(std::dynamic_pointer_cast<Circle>(copy[0])->radius, 4);
    EXPECT_EQ(copy[1], nullptr);

    // A clone of another type than the element's gives null.
    std::vector<std::shared_ptr<Circle>> circles{circle};
    EXPECT_NE(Ext::Clone(circles)[0], nullptr);
    std::vector<std::shared_ptr<Odd>> odds{std::make_shared<Odd>()};
    EXPECT_EQ(Ext::Clone(odds)[0], nullptr);

    std::map<int, std::shared_ptr<Shape>> byId{{1, circle}};
    auto clonedMap = Ext::Clone(byId);
    EXPECT_NE(clonedMap.at(1), circle);
}

TEST(CollectionExtensionsTest, MergeAndGetOnDictionaries) {
    Engine::Log::LogCapture capture;
    std::unordered_map<std::string, std::shared_ptr<int>> d;
    const char* nullKey = nullptr;
    Ext::Merge(d, nullKey, std::make_shared<int>(1));
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(capture.Texts(Engine::Log::Level::Error), (Strings{"Key is NULL, skipping!"}));

    // A null value is stored by default; the extra `true` makes Merge skip it. A null key is
    // skipped with a logged error, as above.
    Ext::Merge(d, "k", nullptr);
    EXPECT_TRUE(d.contains("k"));
    Ext::Merge(d, "j", nullptr, true);
    EXPECT_FALSE(d.contains("j"));

    Core::Common::OrderedDictionary<std::string, int> ordered{{"a", 1}};
    std::map<std::string, int> more{{"b", 2}, {"a", 3}};
    // The existing key "a" takes the new value 3 and keeps its place; the new key "b" goes to the
    // end.
    Ext::Merge(ordered, more);
    EXPECT_EQ(ordered.Keys(), (Strings{"a", "b"}));
    EXPECT_EQ(ordered.Get("a"), 3);

    int calls = 0;
    EXPECT_EQ(Ext::Get(more, "zz",
                       [&] {
                           ++calls;
                           return 42;
                       }),
              42);
    // The fallback function runs only for the absent key, and its result is returned without being
    // stored in the dictionary.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(more.contains("zz"));
    EXPECT_EQ(Ext::Get(more, "b"), 2);
    EXPECT_EQ(Ext::Get(more, "zz", 5), 5);
    EXPECT_EQ(Ext::Get(ordered, "b", 0), 2);

    std::set<int> set{1};
    Ext::AddRange(set, std::vector<int>{1, 2, 2});
    EXPECT_EQ(set, (std::set<int>{1, 2}));
    // For a repeated key the later pair wins.
    Ext::AddRange(more, std::vector<std::pair<std::string, int>>{{"c", 1}, {"c", 2}});
    EXPECT_EQ(more.at("c"), 2);
}

TEST(CollectionExtensionsTest, LazySequences) {
    std::vector<std::vector<std::vector<int>>> cube{{{0, 1}, {10, 11}}, {{100, 101}, {110, 111}}};
    std::vector<int> all;
    for (int v : Ext::GetAllValues(cube)) all.push_back(v);
    EXPECT_EQ(all, (std::vector<int>{0, 1, 10, 11, 100, 101, 110, 111}));

    std::vector<std::shared_ptr<Shape>> shapes{std::make_shared<Circle>(), nullptr,
                                               std::make_shared<Square>(), std::make_shared<Circle>()};
    int circles = 0;
    // The null and the Square are left out, so two circles of radius 1 add up to 2. The second
    // loop over the same view must find them again.
    auto view = Ext::FilterCast<Circle>(shapes);
    for (const auto& circle : view) circles += circle->radius;
    EXPECT_EQ(circles, 2);
    circles = 0;
    for (const auto& circle : view) circles += circle->radius;  // starts over
    EXPECT_EQ(circles, 2);
}

TEST(CollectionExtensionsTest, WorksOnTheModulesDictionaries) {
    Core::Common::OrderedDictionary<std::string, int> d{{"a", 1}, {"b", 2}};
    ScriptedRandom random;
    random.ints = {1};
    // Entries count in insertion order, so the drawn index 1 is the entry "b".
    EXPECT_EQ(Ext::Random(d, random), (std::pair<std::string, int>{"b", 2}));
    EXPECT_EQ(Ext::IndexOf(d, [](const auto& entry) { return entry.second == 2; }), 1);
    EXPECT_EQ(Ext::ChunkBy(d, 1).size(), 2u);
    d.Clear();
    // An empty dictionary throws like an empty set, unlike an empty vector.
    EXPECT_THROW(Ext::Random(d), std::out_of_range);
}
