/*
 * Checks a dictionary that keeps its pairs in insertion order while also finding them by key. The
 * early tests fix single rules on small literals: replacing keeps a pair's place, new keys go
 * last, and failed calls change nothing. The middle ones cover merging, null removal, enumeration
 * and null keys. The last drives the dictionary and a plain vector through the same random changes
 * and compares them after each step, which exposes key lookups that no longer match the positions.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Base/ArgumentNullException.h"
#include "Core/Common/Base/OrderedDictionary.h"
#include "Engine/Random/Generator.h"

using Core::Common::ArgumentException;
using Core::Common::OrderedDictionary;

namespace {

using Dict = OrderedDictionary<std::string, std::optional<int>>;

std::vector<std::string> KeysOf(const Dict& d) {
    return d.Keys();
}

}  // namespace

TEST(OrderedDictionaryTest, ChangedValueKeepsItsPlaceAndNewKeysGoLast) {
    Dict d;
    d.Add("a", 1);
    d.Add("b", 2);
    d.Set("a", 3);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d.Get("a"), 3);
    EXPECT_EQ(d.GetAt(0), 3);
    d.Set("c", 4);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "b", "c"}));

    d.SetAt(1, 20);
    EXPECT_EQ(d.EntryAt(1), (Dict::value_type{"b", 20}));

    // Removal closes the gap.
    d.Remove("a");
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(d.GetAt(0), 20);
    // The key was removed above, so setting it again counts as new: it goes to the end and does
    // not return to its old first place.
    d.Set("a", 5);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"b", "c", "a"}));
}

TEST(OrderedDictionaryTest, DuplicateAddFailsAndLeavesTheDictionaryUnchanged) {
    Dict d{{"a", 1}, {"b", 2}};
    try {
        d.Add("a", 9);
        FAIL() << "expected a duplicate-key failure";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added.");
    }
    EXPECT_THROW(d.Add({"b", 9}), ArgumentException);
    // Index 0 is valid, so the failure can only come from the key that is already present.
    EXPECT_THROW(d.Insert(0, "a", 9), ArgumentException);
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.Get("a"), 1);

    // A constructor with a repeated key fails as Add does.
    std::vector<std::pair<std::string, int>> repeated{{"x", 1}, {"x", 2}};
    EXPECT_THROW(Dict{repeated}, ArgumentException);
}

TEST(OrderedDictionaryTest, AbsentKeyReadsAsTheEmptyValue) {
    Dict d{{"a", 1}};
    EXPECT_EQ(d.Get("zz"), std::nullopt);
    // Starting from 7 shows that a failed lookup overwrites the output with the empty value and
    // does not leave the caller's old value in place.
    std::optional<int> out = 7;
    EXPECT_FALSE(d.TryGetValue("zz", out));
    EXPECT_EQ(out, std::nullopt);
    EXPECT_TRUE(d.TryGetValue("a", out));
    EXPECT_EQ(out, 1);
    EXPECT_FALSE(d.ContainsKey("zz"));
    EXPECT_EQ(d.Count(), 1);  // reading added nothing
}

TEST(OrderedDictionaryTest, InsertAcceptsZeroToCountOnly) {
    Dict d{{"a", 1}, {"b", 2}};
    d.Insert(0, "z", 0);
    // An index equal to the count appends; one more than that, or a negative index, throws and
    // adds nothing.
    d.Insert(d.Count(), "end", 9);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"z", "a", "b", "end"}));
    EXPECT_THROW(d.Insert(d.Count() + 1, "late", 1), std::out_of_range);
    EXPECT_THROW(d.Insert(-1, "early", 1), std::out_of_range);
    EXPECT_FALSE(d.ContainsKey("late"));
    // Lookups by key still find the shifted pairs.
    EXPECT_EQ(d.Get("b"), 2);
    // Removing "z" shifts "end" from position 3 to 2, so its lookup must follow. Three pairs
    // remain, which makes 3 the first index out of range.
    d.RemoveAt(0);
    EXPECT_EQ(d.Get("end"), 9);
    EXPECT_THROW(d.RemoveAt(3), std::out_of_range);
    EXPECT_THROW(static_cast<void>(d.GetAt(-1)), std::out_of_range);
}

TEST(OrderedDictionaryTest, RemoveComparesKeysOnly) {
    Dict d{{"a", 1}, {"b", 2}};
    // The stored value is 1, not 42; the pair still counts as contained and is removed, because
    // its value is not compared.
    EXPECT_TRUE(d.Contains(Dict::value_type{"a", 42}));
    EXPECT_TRUE(d.Remove(Dict::value_type{"a", 42}));
    EXPECT_FALSE(d.Remove("a"));
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"b"}));
}

TEST(OrderedDictionaryTest, MergeChainsAndCleanupDropsNulls) {
    Dict d;
    // The last argument says whether to ignore a null value: with true nothing is stored, with
    // false the key is added with an empty value.
    d.Merge("k", std::nullopt, true);
    EXPECT_EQ(d.Count(), 0);
    // The empty "k" takes the first place, "a" follows, and the second merge of "k" fills in 2
    // without moving it, so the order stays k, a.
    d.Merge("k", std::nullopt, false).Merge("a", 1, true).Merge("k", 2, true);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"k", "a"}));
    EXPECT_EQ(d.Get("k"), 2);

    Dict withNulls{{"a", std::nullopt}, {"b", 1}, {"c", std::nullopt}};
    // Values leaves out empty values while Keys lists every key, so the two can differ in length:
    // here 1 against 3.
    EXPECT_EQ(withNulls.Values().size(), 1u);
    EXPECT_EQ(withNulls.Keys().size(), 3u);
    // Cleanup changes the dictionary itself and returns a reference to it, so calls can be
    // chained.
    EXPECT_EQ(&withNulls.Cleanup(), &withNulls);
    EXPECT_EQ(KeysOf(withNulls), (std::vector<std::string>{"b"}));
    // Cleanup moves "b" from position 1 to 0. Lookups must use the new position, and the dropped
    // "c" must be appended as a new key when it is set again.
    EXPECT_EQ(withNulls.Get("b"), 1);
    EXPECT_FALSE(withNulls.ContainsKey("a"));
    EXPECT_FALSE(withNulls.ContainsKey("c"));
    withNulls.Set("c", 3);
    EXPECT_EQ(KeysOf(withNulls), (std::vector<std::string>{"b", "c"}));
}

TEST(OrderedDictionaryTest, MergeOfASourceKeepsPositionsAndAppendsNewKeysInSourceOrder) {
    Dict d{{"a", 1}, {"b", 2}};
    Dict source{{"c", 30}, {"b", 20}, {"n", std::nullopt}, {"d", 40}};
    // "b" is replaced where it stands, "c" and "d" are appended in source order, and the empty "n"
    // is skipped because nulls are ignored.
    d.Merge(source, true);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(d.Get("b"), 20);

    const Dict* absent = nullptr;
    d.Merge(absent, false);
    EXPECT_EQ(d.Count(), 4);
    d.Merge(d, false);  // merging into itself changes nothing
    EXPECT_EQ(d.Count(), 4);

    std::map<std::string, int> sorted{{"z", 1}, {"a", 100}};
    // A source of another map type works too. It is walked in its own sorted order: "a" is already
    // present and is updated in place, so only "z" is appended.
    d.Merge(sorted, false);
    EXPECT_EQ(d.Get("a"), 100);
    EXPECT_EQ(KeysOf(d).back(), "z");
}

TEST(OrderedDictionaryTest, EnumeratesInOrderAndFailsAfterAChange) {
    Dict d{{"x", 1}, {"y", 2}, {"z", 3}};
    std::vector<std::string> seen;
    for (const auto& [key, value] : d) seen.push_back(key);
    EXPECT_EQ(seen, (std::vector<std::string>{"x", "y", "z"}));

    EXPECT_THROW(
        {
            for (const auto& entry : d) {
                // The removal itself succeeds; it is the enumeration that throws once the
                // dictionary has changed under it. So "x" and "z" are what remains for the copy
                // below.
                if (entry.first == "x") d.Remove("y");
            }
        },
        std::logic_error);

    std::array<Dict::value_type, 4> target{};
    // The two pairs land in slots 1 and 2. Starting at 3 leaves a single slot for two pairs, which
    // is refused.
    d.CopyTo(target, 1);
    EXPECT_EQ(target[1].first, "x");
    EXPECT_EQ(target[2].first, "z");
    EXPECT_THROW(d.CopyTo(target, 3), std::out_of_range);
}

TEST(OrderedDictionaryTest, NullPointerKeysAreRefused) {
    OrderedDictionary<std::shared_ptr<int>, int> d;
    EXPECT_THROW(d.Add(nullptr, 1), Core::Common::ArgumentNullException);
    EXPECT_THROW(d.Set(nullptr, 1), Core::Common::ArgumentNullException);
    auto key = std::make_shared<int>(1);
    d.Add(key, 5);
    EXPECT_EQ(d.Get(key), 5);
}

TEST(OrderedDictionaryTest, StaysConsistentWithAPlainListThroughMixedChanges) {
    // Model: the pairs in order; every lookup by key must agree with a scan of it.
    std::vector<std::pair<std::string, std::optional<int>>> model;
    Dict d;
    // The fixed seed replays the same sequence of changes on each run, so the step number printed
    // with a failure is enough to reach it again.
    Engine::Random::Generator random(2024);
    auto find = [&](const std::string& key) {
        for (std::size_t i = 0; i < model.size(); ++i) {
            if (model[i].first == key) return static_cast<int>(i);
        }
        return -1;
    };
    for (int step = 0; step < 2000; ++step) {
        // Only eight keys, "a" to "h", are used, so the steps often hit keys that are already
        // present and exercise replacing, refusing and removing as well as adding.
        const std::string key(1, static_cast<char>('a' + random.Range(0, 8)));
        // About one value in four is empty, which gives Cleanup and the null-ignoring Merge
        // something to act on.
        const std::optional<int> value = random.Range(0, 4) == 0 ? std::nullopt : std::optional<int>(step);
        // The position is looked up before the change, since the cases below need to know whether
        // the key was present and where.
        const int at = find(key);
        switch (random.Range(0, 6)) {
            case 0:
                d.Set(key, value);
                if (at >= 0)
                    model[static_cast<std::size_t>(at)].second = value;
                else
                    model.emplace_back(key, value);
                break;
            case 1: {
                // The upper bound is exclusive, so adding 1 lets the index equal the size, which
                // is an insert at the end.
                const int index = random.Range(0, static_cast<int>(model.size()) + 1);
                if (at >= 0) {
                    EXPECT_THROW(d.Insert(index, key, value), ArgumentException);
                } else {
                    d.Insert(index, key, value);
                    model.insert(model.begin() + index, {key, value});
                }
                break;
            }
            case 2:
                EXPECT_EQ(d.Remove(key), at >= 0);
                if (at >= 0) model.erase(model.begin() + at);
                break;
            case 3:
                if (!model.empty()) {
                    const int index = random.Range(0, static_cast<int>(model.size()));
                    d.RemoveAt(index);
                    model.erase(model.begin() + index);
                }
                break;
            case 4:
                d.Cleanup();
                std::erase_if(model, [](const auto& entry) { return !entry.second.has_value(); });
                break;
            default:
                // Merge ignores nulls here, so an empty value must leave the dictionary as it was
                // and the model is touched only when there is a value.
                d.Merge(key, value, true);
                if (value) {
                    if (at >= 0)
                        model[static_cast<std::size_t>(at)].second = value;
                    else
                        model.emplace_back(key, value);
                }
                break;
        }
        ASSERT_EQ(d.Count(), static_cast<int>(model.size())) << step;
        // All eight keys are probed, not just the one changed, because an insert or removal also
        // shifts the positions of the pairs behind it.
        for (char c = 'a'; c < 'a' + 8; ++c) {
            const std::string probe(1, c);
            const int position = find(probe);
            ASSERT_EQ(d.ContainsKey(probe), position >= 0) << step << probe;
            if (position >= 0) {
                ASSERT_EQ(d.Get(probe), model[static_cast<std::size_t>(position)].second) << step;
                ASSERT_EQ(d.EntryAt(position).first, probe) << step;
            }
        }
    }
}
