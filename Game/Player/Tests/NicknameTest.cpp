/*
 * Tests nickname generation, the censor, the validator and the way PlayerManager combines the last
 * two. The objects are built by hand with only the parts a test needs, so no container or profile
 * is involved. The helpers WithNicknames and Censor set up a manager and a censor from plain
 * values.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Text/Utf8.h"
#include "Game/Player/NicknameCensor.h"
#include "Game/Player/NicknameConfig.h"
#include "Game/Player/NicknameValidator.h"
#include "Game/Player/PlayerManager.h"

namespace Game::Player {
namespace {

// With a single name in the list the random draw has one outcome, which lets the tests expect
// exact results.
PlayerManager WithNicknames(std::vector<std::string> names) {
    auto config = std::make_shared<NicknameConfig>();
    config->SetNicknames(std::move(names));
    PlayerManager manager;
    // The other parts stay null, which is enough because generating a name does not touch the
    // profile.
    manager.Set({.nicknames = config});
    return manager;
}

TEST(NicknameTest, GeneratedNamesAreTheBaseAndTheUserIdsDigestCutTo15) {
    PlayerManager withoutConfig;
    EXPECT_EQ(withoutConfig.GenerateNickname("abc"), "Player900150");
    EXPECT_EQ(withoutConfig.GetRandomNickname(), "Player");
    // 13 letters and six digits make 19 characters; the cut to 15 keeps the digits "90".
    EXPECT_EQ(WithNicknames({"Thirteenchars"}).GenerateNickname("abc"), "Thirteenchars90");
    EXPECT_EQ(WithNicknames({}).GenerateNickname("abc"), "Player900150");
    // A listed but empty name counts as no name.
    EXPECT_EQ(WithNicknames({""}).GetRandomNickname(), "Player");
    // Code points, not bytes: a Cyrillic base name is cut after 15 characters.
    const std::string cyrillic = WithNicknames({"\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416"
                                                "\u0416\u0416\u0416\u0416"})
                                     .GenerateNickname("abc");
    // 14 letters and six digits make 20 code points, cut to 15: all the letters and one digit. A
    // cut at 15 bytes would split a two-byte letter.
    EXPECT_EQ(Engine::Text::Utf8::Decode(cyrillic).size(), 15u);
    EXPECT_TRUE(Engine::Text::Utf8::IsValid(cyrillic));
}

NicknameCensor Censor(const std::string& blacklist) {
    NicknameCensor censor;
    censor.SetCensorship(blacklist);
    return censor;
}

TEST(NicknameTest, TheCensorRemovesBlacklistedWordsTypedApartOrJoinedByDigits) {
    struct Case {
        const char* blacklist;
        const char* name;
        const char* result;
    };
    // "bad1" matches because a digit ends the word, and the digit stays. "xbad" does not, since no
    // word starts at its "b", and "badly" does not, since no word ends after its "d".
    const Case cases[] = {
        {"bad", "Bad", ""},
        {"bad", "b-a-d", ""},
        {"bad", "ba d", ""},
        {"bad", "bad1", "1"},
        {"bad", "x bad", "x "},
        {"bad", "xbad", "xbad"},
        {"bad", "badly", "badly"},
        {"bad", "", ""},
        {"badword", "bad word", ""},
        {"badword", "bad_word", ""},
        {"badword", "bad", "bad"},
        {"Bad", "bad", "bad"},  // entries match only as written in lower case
        {"\u0436\u0443\u043a", "\u0416\u0423\u041a9", "9"},
    };
    for (const auto& c : cases) {
        const auto censor = Censor(c.blacklist);
        EXPECT_EQ(censor.RemoveCensor(c.name), c.result) << c.blacklist << " / " << c.name;
        // A name is valid exactly when its expected result equals the name, so the table needs no
        // extra column.
        EXPECT_EQ(censor.Validate(c.name), std::string(c.name) == c.result) << c.name;
    }
    // A censor that was never given a blacklist removes nothing.
    EXPECT_EQ(NicknameCensor().RemoveCensor("bad"), "bad");
}

TEST(NicknameTest, TheBlacklistIsReadLineByLineAtEveryLineEnd) {
    // "\r\n" counts as one line end, while "\n\n" leaves an empty entry between its two.
    EXPECT_EQ(Censor("a\r\nb\rc\n\nd").Blacklist(), (std::vector<std::string>{"a", "b", "c", "", "d"}));
    EXPECT_EQ(Censor("").Blacklist(), (std::vector<std::string>{""}));
    EXPECT_EQ(Censor("x\n").Blacklist(), (std::vector<std::string>{"x", ""}));
    // Each word matches by itself and the splitter between them stays, as "onetwo" is not listed.
    EXPECT_EQ(Censor("one\ntwo").RemoveCensor("one-two"), "-");
    // The digit ends "two" without being part of it, so the space and the "2" are left.
    EXPECT_EQ(Censor("one\ntwo").RemoveCensor("one two2"), " 2");
}

TEST(NicknameTest, TypedCharactersAreLettersNumbersOrSlashUpToTheLimit) {
    const NicknameValidator validator;
    struct Case {
        char32_t c;
        bool accepted;
    };
    for (const Case c :
         {Case{U'!', false}, Case{U' ', false}, Case{U'_', false}, Case{U'/', true}, Case{U'a', true},
          Case{U'7', true}, Case{U'\u0416', true}, Case{U'\u4E2D', true}, Case{U'\u0663', true}}) {
        // Text and caret are set up afresh for each case, so that a refused character can be seen
        // to change neither.
        std::u32string text = U"ab";
        int caret = 2;
        EXPECT_EQ(validator.Validate(text, caret, c.c), c.accepted ? c.c : U'\0')
            << static_cast<unsigned>(c.c);
        EXPECT_EQ(text, c.accepted ? std::u32string(U"ab") + c.c : U"ab");
        EXPECT_EQ(caret, c.accepted ? 3 : 2);
    }

    std::u32string full = U"abcdefghijklmno";
    int caret = 15;
    // Inserted at the end as the 16th character, "x" is the one the cut drops, so the text looks
    // unchanged.
    validator.Validate(full, caret, U'x');
    EXPECT_EQ(full, U"abcdefghijklmno");
    caret = 3;
    validator.Validate(full, caret, U'x');
    // Inserted in the middle, "x" stays and the last letter, "o", is pushed out.
    EXPECT_EQ(full, U"abcxdefghijklmn");
    EXPECT_EQ(caret, 4);
}

TEST(NicknameTest, AWholeNameIsOneTo15AllowedCharacters) {
    const NicknameValidator validator;
    struct Case {
        const char* name;
        bool valid;
    };
    // The names of 15 and 16 letters sit on either side of the limit. The last entry is malformed
    // UTF-8 and fails before its characters are looked at.
    const Case cases[] = {
        {"Player900150", true},
        {"a/b", true},
        {"\u0416\u0443\u043a", true},
        {"abcdefghijklmno", true},
        {"abcdefghijklmnop", false},
        {"", false},
        {"   ", false},
        {"a b", false},
        {"bob!", false},
        {"<b>x</b>", false},
        {"\xC0\xAF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(validator.Validate(c.name), c.valid) << c.name;
}

TEST(NicknameTest, ValidateNicknameAppliesTheValidatorAndTheCensorThatExist) {
    PlayerManager bare;
    // The space and the "!" would fail a validator, so this passes only because there is none.
    EXPECT_TRUE(bare.ValidateNickname("any thing!"));

    auto censor = std::make_shared<NicknameCensor>(Censor("bad"));
    PlayerManager both;
    both.Set({.validator = std::make_shared<NicknameValidator>(), .censor = censor});
    EXPECT_TRUE(both.ValidateNickname("Sunny42"));
    // Letters and a digit satisfy the validator, so the refusal comes from the censor.
    EXPECT_FALSE(both.ValidateNickname("bad1"));
    // The other way round: the space fails the validator, and the censor has nothing to remove.
    EXPECT_FALSE(both.ValidateNickname("so nny"));
}

}  // namespace
}  // namespace Game::Player
