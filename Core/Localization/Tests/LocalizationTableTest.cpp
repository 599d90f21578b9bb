/*
 * Checks how a localization table parses its text and counts its keys. The parameterized suite
 * feeds one line at a time to an empty table; the last test loads overlapping texts into one table
 * and releases them again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Localization/LocalizationTable.h"

using Core::Localization::LocalizationTable;

namespace {

// One line of table text and the single entry expected from it.
struct LineCase {
    const char* name;
    const char* text;
    const char* key;  // null: the line defines nothing
    const char* value;
};

class TableLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(TableLineTest, OneLineDefinesWhatItShould) {
    const auto& c = GetParam();
    LocalizationTable table;
    auto keys = table.Parse(c.text);
    // A text that defines nothing still parses, to an empty list; only an empty text gives no
    // value.
    ASSERT_TRUE(keys.has_value());
    if (!c.key) {
        EXPECT_TRUE(keys->empty());
        EXPECT_EQ(table.Size(), 0u);
        return;
    }
    EXPECT_EQ(*keys, std::vector<std::string>{c.key});
    const auto* entry = table.Find(c.key);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Value, c.value);
    EXPECT_EQ(entry->References, 1);
}

// Empty pieces around the first cut are dropped, so "k==v" and "=k=v" both give k and v, while
// later signs stay in the value. A value of blanks counts as present and is trimmed to empty text,
// unlike "k=" with nothing after the sign. The comment mark is tested before trimming, so a blank
// in front of it makes the line a definition.
INSTANTIATE_TEST_SUITE_P(Lines, TableLineTest,
                         ::testing::Values(LineCase{"ValueKeepsLaterEquals", "a=b=c", "a", "b=c"},
                                           LineCase{"DoubleEqualsIsOneCut", "k==v", "k", "v"},
                                           LineCase{"LeadingEqualsIsDropped", "=k=v", "k", "v"},
                                           LineCase{"Trimmed", "  key  =  some text  ", "key", "some text"},
                                           LineCase{"BlankValueIsEmptyText", "k =   ", "k", ""},
                                           LineCase{"CommentIsSkipped", "#x=y", nullptr, nullptr},
                                           LineCase{"BlanksBeforeHashDefineAKey", " #x=y", "#x", "y"},
                                           LineCase{"NoEquals", "just words", nullptr, nullptr},
                                           LineCase{"NothingAfterEquals", "k=", nullptr, nullptr},
                                           LineCase{"LeadingEqualsAndOneWord", "=k", nullptr, nullptr},
                                           LineCase{"EscapedNewLine", "k = one\\ntwo", "k", "one\ntwo"},
                                           LineCase{"WindowsLineEnd", "k = v\r\n", "k", "v"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocalizationTableTest, TheFirstDefinitionWinsAndEachOneCounts) {
    LocalizationTable table;
    EXPECT_FALSE(table.Parse("").has_value());
    auto first = table.Parse("a = one\r\n\r\nb = two\na = again");
    ASSERT_TRUE(first.has_value());
    // The list repeats a key for each definition, so releasing it gives back exactly as many
    // references as parsing took.
    EXPECT_EQ(*first, (std::vector<std::string>{"a", "b", "a"}));
    auto second = table.Parse("b = other");
    EXPECT_EQ(table.Find("a")->Value, "one");
    EXPECT_EQ(table.Find("a")->References, 2);
    EXPECT_EQ(table.Find("b")->Value, "two");
    EXPECT_EQ(table.Find("b")->References, 2);

    // Releasing one of two tables keeps the key; releasing both removes it.
    table.Release(*second);
    ASSERT_NE(table.Find("b"), nullptr);
    // The count of "b" goes from 2 to 1 with the first release and to 0 here, which removes the
    // entry.
    table.Release({"b"});
    EXPECT_EQ(table.Find("b"), nullptr);
    // Releasing keys that aren't in the table does nothing; "a" remains with its two references.
    table.Release({"b", "missing"});
    EXPECT_EQ(table.Size(), 1u);
}

}  // namespace
