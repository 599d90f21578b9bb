/*
 * Checks a text input field from focus to end of edit: typing and caret keys, validation and
 * length limit, the ways an edit ends, and silence while input is blocked. The fixture builds one
 * field with a label and a placeholder, and collects its change and end-edit callbacks into two
 * lists. Tests focus the field with a tap, since keys are ignored until then, and compare the
 * text, the caret and the order of callbacks.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "EventTestSupport.h"

using namespace Engine::UI;
using namespace Engine::UI::Testing;
using Engine::Input::Key;

namespace {

// A 300×80 field at (100, 400) with a label and a placeholder inside it.
class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto object = MakeRect("Field", canvas, 100.f, 400.f, 300.f, 80.f);
        object->AddComponent<Image>();
        field = object->AddComponent<InputField>();
        label = MakeRect("Text", object, 0.f, 0.f, 300.f, 80.f)->AddComponent<Text>();
        // The label and placeholder cover the whole field, so they are kept out of ray-casts and
        // taps land on the field's own Image.
        label->SetRaycastTarget(false);
        placeholder = MakeRect("Placeholder", object, 0.f, 0.f, 300.f, 80.f)->AddComponent<Text>();
        placeholder->SetRaycastTarget(false);
        placeholder->SetText("Name");
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->OnValueChanged.Add([this](const std::string& text) { changes.push_back(text); });
        field->OnEndEdit.Add([this](const std::string& text) { ends.push_back(text); });
        loop.Step();
    }
    void Focus() {
        // The point lies inside the field, which covers x 100 to 400 and y 400 to 480. A failed
        // assertion here ends only this helper, not the test that called it.
        Tap(150.f, 440.f);
        ASSERT_TRUE(field->IsFocused());
    }

    std::shared_ptr<InputField> field;
    std::shared_ptr<Text> label;
    std::shared_ptr<Text> placeholder;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(InputFieldTest, ClickFocusesAndKeysEditAtTheCaret) {
    EXPECT_FALSE(field->IsFocused());
    EXPECT_TRUE(placeholder->Enabled());
    Type(U"ignored");
    EXPECT_EQ(field->GetText(), "");

    Focus();
    Type(U"abc");
    EXPECT_EQ(field->GetText(), "abc");
    EXPECT_EQ(field->CaretPosition(), 3);
    EXPECT_EQ(label->GetText(), "abc");
    EXPECT_FALSE(placeholder->Enabled());

    PressKey(Key::LeftArrow);
    PressKey(Key::LeftArrow);
    // Two steps left from 3 put the caret at 1, so X goes between a and b. Backspace then removes
    // X, and Delete removes the b after the caret.
    Type(U"X");
    EXPECT_EQ(field->GetText(), "aXbc");
    PressKey(Key::Backspace);
    EXPECT_EQ(field->GetText(), "abc");
    EXPECT_EQ(field->CaretPosition(), 1);
    PressKey(Key::Delete);
    EXPECT_EQ(field->GetText(), "ac");
    PressKey(Key::Home);
    PressKey(Key::Backspace);  // nothing before the caret
    PressKey(Key::End);
    Type(U"é€");
    EXPECT_EQ(field->GetText(), "ac\xC3\xA9\xE2\x82\xAC");
    // The caret counts characters, not bytes: the text has 4 characters but 7 bytes in UTF-8, as é
    // takes two and € three.
    EXPECT_EQ(field->CaretPosition(), 4);
    // One entry per frame that changed the text: "abc" was typed in a single frame, and the
    // Backspace at the start left no entry.
    EXPECT_EQ(changes, (Strings{"abc", "aXbc", "abc", "ac", "ac\xC3\xA9\xE2\x82\xAC"}));

    PressKey(Key::Home);
    for (int i = 0; i < 4; ++i) PressKey(Key::Delete);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(placeholder->Enabled());
}

TEST_F(InputFieldTest, ValidatorAndLimitFilterTypedCharacters) {
    std::vector<std::pair<std::u32string, int>> seen;
    // Digits pass, letters turn upper case, anything else is refused.
    field->SetValidator([&](const std::u32string& text, int caret, char32_t c) -> char32_t {
        seen.emplace_back(text, caret);
        if (c >= U'0' && c <= U'9') return c;
        // Shifts by the distance between the alphabets: 'b' is 98, and 98 - 97 + 65 = 66 is 'B'.
        if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
        return 0;
    });
    field->SetCharacterLimit(5);
    Focus();
    Type(U"1a-\t2b3c4");
    EXPECT_EQ(field->GetText(), "1A2B3");
    ASSERT_GE(seen.size(), 3u);
    // The third call is for '-'. It sees the text with earlier characters already inserted and
    // converted, and the caret after them.
    EXPECT_EQ(seen[2], (std::pair<std::u32string, int>{U"1A", 2}));
    // The limit of 5 is reached at '3', so "c4" is dropped; the whole input came in one frame and
    // reports one change.
    EXPECT_EQ(changes, (Strings{"1A2B3"}));

    // Full: nothing more goes in, not even before the caret's end.
    PressKey(Key::Home);
    Type(U"9");
    EXPECT_EQ(field->GetText(), "1A2B3");

    // A validator handing back a control character inserts nothing.
    field->SetValidator([](const std::u32string&, int, char32_t) -> char32_t { return U'\n'; });
    // At the start this removes nothing. The one after End removes the 3 and frees a place, so it
    // is the validator and not the limit that refuses z.
    PressKey(Key::Backspace);
    PressKey(Key::End);
    PressKey(Key::Backspace);
    Type(U"z");
    EXPECT_EQ(field->GetText(), "1A2B");

    // Programmatic text is cut to the limit; lowering the limit cuts and tells.
    field->SetText("123456789");
    EXPECT_EQ(field->GetText(), "12345");
    field->SetCharacterLimit(3);
    EXPECT_EQ(field->GetText(), "123");
    EXPECT_EQ(changes.back(), "123");
}

TEST_F(InputFieldTest, EditEndsOnReturnEscapeClickElsewhereAndDisable) {
    Focus();
    Type(U"hi");
    PressKey(Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (Strings{"hi"}));
    Type(U"x");
    EXPECT_EQ(field->GetText(), "hi");

    Focus();
    // Focusing again puts the caret at the end of the existing text.
    EXPECT_EQ(field->CaretPosition(), 2);
    Tap(500.f, 900.f);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (Strings{"hi", "hi"}));

    Focus();
    PressKey(Key::Escape);
    EXPECT_FALSE(field->IsFocused());

    Focus();
    field->SetEnabled(false);
    EXPECT_FALSE(field->IsFocused());
    // Four ways of ending, four reports, each with the unchanged "hi"; Escape does not discard the
    // text.
    EXPECT_EQ(ends, (Strings{"hi", "hi", "hi", "hi"}));

    // A press released elsewhere is no click: the field stays unfocused.
    field->SetEnabled(true);
    loop.Step();
    Press(150.f, 440.f);
    MoveTo(150.f, 600.f);
    Release(150.f, 600.f);
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, SetTextWithoutNotifyIsQuietAndMarkupShowsAsTyped) {
    // Updates the label as well, but without calling OnValueChanged. SetText does report, though
    // only when the text differs.
    field->SetTextWithoutNotify("quiet");
    EXPECT_EQ(field->GetText(), "quiet");
    EXPECT_EQ(label->GetText(), "quiet");
    EXPECT_TRUE(changes.empty());
    field->SetText("loud");
    field->SetText("loud");
    EXPECT_EQ(changes, (Strings{"loud"}));

    // Rich text is off on the field's label, so typed tags are shown as plain characters.
    EXPECT_FALSE(label->RichText());
    Focus();
    Type(U"<b>");
    EXPECT_EQ(label->GetText(), "loud<b>");
}

TEST_F(InputFieldTest, BlockedInputOrNonInteractableFieldTakesNoKeys) {
    Focus();
    // Blocking the event system keeps the focus but drops the input: "abc" does not turn up later
    // and Return does not end the edit.
    EventSystem::Current().SetEnabled(false);
    Type(U"abc");
    PressKey(Key::Return);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(field->IsFocused());
    EventSystem::Current().SetEnabled(true);
    Type(U"ok");
    EXPECT_EQ(field->GetText(), "ok");

    // Unlike blocked input, this takes the focus away, and a tap does not bring it back.
    field->SetInteractable(false);
    Type(U"!");
    EXPECT_EQ(field->GetText(), "ok");
    EXPECT_FALSE(field->IsFocused());
    Tap(150.f, 440.f);
    EXPECT_FALSE(field->IsFocused());
}
