/*
 * Checks IndexedDictionary, which finds values by key and also keeps its entries in an order that
 * can be read by position. Adding puts a key at the end, Sort rearranges the positions, and
 * setting a value leaves them alone until the next Sort. The fixture fills the board afresh for
 * each test with a, b and c in that order, which the expected positions rely on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Base/KeyNotFoundException.h"
#include "Core/Common/Collections/IndexedDictionary.h"

using Core::Common::IndexedDictionary;

namespace {

using Board = IndexedDictionary<std::string, int>;

// Negative puts `a` first, positive puts `b` first: scores 1 and 3 give 3 - 1 = 2, so the entry
// with 3 leads.
int ByScoreDescending(const Board::value_type& a, const Board::value_type& b) {
    return b.second - a.second;
}

std::vector<std::string> Order(const Board& board) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : board) keys.push_back(key);
    return keys;
}

class IndexedDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        board.Add("a", 1);
        board.Add("b", 2);
        board.Add("c", 3);
    }
    Board board;
};

}  // namespace

TEST_F(IndexedDictionaryTest, SortOrdersTheIndexAndSettersKeepPlacesUntilTheNextSort) {
    board.Sort(ByScoreDescending);
    EXPECT_EQ(board.Get(0).first, "c");
    EXPECT_EQ(board.IndexOfKey("a"), 2);

    // Sorted order is c, b, a. Raising b to 10 leaves it at position 1, and the new key d joins at
    // the end; only the second Sort brings b to the front.
    board.Set("b", 10);
    EXPECT_EQ(board.IndexOfKey("b"), 1);
    EXPECT_EQ(board.At("b"), 10);
    EXPECT_EQ(board.Get(1).second, 10);

    board.Set("d", 0);
    EXPECT_EQ(Order(board), (std::vector<std::string>{"c", "b", "a", "d"}));

    board.Sort(ByScoreDescending);
    EXPECT_EQ(Order(board), (std::vector<std::string>{"b", "c", "a", "d"}));
    EXPECT_THROW(static_cast<void>(board.Get(4)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(board.Get(-1)), std::out_of_range);
}

TEST_F(IndexedDictionaryTest, AbsentKeyFailsOnReadAndAnswersMinusOneByPosition) {
    EXPECT_THROW(static_cast<void>(board.At("zz")), Core::Common::KeyNotFoundException);
    EXPECT_EQ(board.IndexOfKey("zz"), -1);
    // Starts at 5 to show that a failed lookup overwrites the output with the default value, so a
    // caller cannot preload a fallback there.
    int value = 5;
    EXPECT_FALSE(board.TryGetValue("zz", value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(board.Count(), 3);
}

TEST_F(IndexedDictionaryTest, AddOfAKeyFailsWhileAddOfAPairReplaces) {
    EXPECT_THROW(board.Add("a", 7), Core::Common::ArgumentException);
    EXPECT_EQ(board.At("a"), 1);
    // The pair form replaces the value in place, so the position stays 0 and the count 3, where
    // the form with key and value throws and changes nothing.
    board.Add(Board::value_type{"a", 5});
    EXPECT_EQ(board.At("a"), 5);
    EXPECT_EQ(board.IndexOfKey("a"), 0);
    EXPECT_EQ(board.Count(), 3);
}

TEST_F(IndexedDictionaryTest, RemoveOfAPairComparesTheValue) {
    board.Set("a", 4);
    // The key matches but the value does not (4 against 5), so nothing is removed.
    EXPECT_FALSE(board.Remove(Board::value_type{"a", 5}));
    EXPECT_TRUE(board.ContainsKey("a"));
    EXPECT_TRUE(board.Remove(Board::value_type{"a", 4}));
    EXPECT_FALSE(board.ContainsKey("a"));
    EXPECT_EQ(board.IndexOfKey("a"), -1);
    EXPECT_EQ(Order(board), (std::vector<std::string>{"b", "c"}));
    EXPECT_FALSE(board.Remove("a"));
}

TEST_F(IndexedDictionaryTest, ClearEmptiesBothPartsAndEnumerationFailsAfterAChange) {
    EXPECT_THROW(
        {
            for (const auto& entry : board) {
                // Sorting here turns a, b, c into c, b, a. A loop continuing by position would
                // visit b and then a again and miss c, so the enumeration throws instead.
                if (entry.first == "a") board.Sort(ByScoreDescending);
            }
        },
        std::logic_error);
    board.Clear();
    EXPECT_EQ(board.Count(), 0);
    EXPECT_TRUE(Order(board).empty());
    EXPECT_TRUE(board.Keys().empty());
}
