/*
 * Checks how style sheet text becomes the resolved style of an element in a live panel. The rule
 * tests build a Styled fixture from a sheet and read the target element back through Resolved(),
 * which lays the panel out first, so parsing, rule matching and layout run together. A log capture
 * counts the warnings where input is refused. The last two tests leave that path: one loads sheets
 * from scratch files, the other paints the panel and inspects the quads.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Engine/Log/LogCapture.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/UI/Elements/Painter.h"
#include "Engine/UI/Elements/Panel.h"
#include "Engine/UI/Elements/StyleSheet.h"

using namespace Engine::UI::Elements;

namespace {

// A panel whose root holds parent, which holds the element named target. The classes are added
// after the sheet is set, so the match depends on the style being worked out again at the next
// read. The target carries big and primary, its parent window; selectors in the tests rely on
// these names, and anything else, such as .dialog or .none, is a deliberate miss.
struct Styled {
    Panel panel;
    std::shared_ptr<VisualElement> parent = Make<VisualElement>("parent");
    std::shared_ptr<VisualElement> element = Make<VisualElement>("target");

    explicit Styled(const char* sheet) {
        panel.SetStyleSheet(StyleSheet::Parse(sheet));
        panel.Root()->Add(parent);
        parent->Add(element);
        element->AddToClassList("big");
        element->AddToClassList("primary");
        parent->AddToClassList("window");
    }
    // No Layout() call is needed: Resolved() has the panel lay out before it returns the style.
    float FontSize() const { return element->Resolved().fontSize; }
};

}  // namespace

TEST(StyleSheetTest, TheMoreSpecificRuleWinsAndOfEqualOnesTheLater) {
    struct Case {
        const char* name;
        const char* sheet;
        float expected;
    };
    // Where specificity should decide, the stronger rule is written first, so a reader that simply
    // let the last rule win would fail. With .big.primary at 22px before .primary at 11px, the
    // expected size is 22. Only the equals case puts the winner last: 20px, then 12px, gives 12.
    const Case cases[] = {
        {"a class over a kind", ".big { font-size: 20px; } VisualElement { font-size: 10px; }", 20.f},
        {"a name over classes", "#target { font-size: 30px; } .big.primary { font-size: 20px; }", 30.f},
        {"two classes over one", ".big.primary { font-size: 22px; } .primary { font-size: 11px; }", 22.f},
        {"the later of equals", ".big { font-size: 20px; } .primary { font-size: 12px; }", 12.f},
        {"a descendant chain", ".window .big { font-size: 25px; } .big { font-size: 5px; }", 25.f},
        {"a chain that does not hold", ".dialog .big { font-size: 25px; } .big { font-size: 5px; }", 5.f},
        {"a list of selectors", ".none, .primary { font-size: 17px; }", 17.f},
    };
    for (const auto& c : cases) {
        Styled s(c.sheet);
        EXPECT_FLOAT_EQ(s.FontSize(), c.expected) << c.name;
    }
}

TEST(StyleSheetTest, AStateRuleAppliesOnlyInItsState) {
    Styled s(".big { opacity: 1; } .big:hover { opacity: 0.5; } .big:disabled { opacity: 0.25; }");
    s.panel.SetSize({100.f, 100.f});
    // The inline height gives the pointer something to hit and to miss: y 10 falls within the 50
    // px and y 90 below them, still inside the 100 px panel.
    s.element->Style().height = Length::Px(50.f);
    EXPECT_FLOAT_EQ(s.element->Resolved().opacity, 1.f);
    s.panel.PointerMove(0, {10.f, 10.f});
    EXPECT_FLOAT_EQ(s.element->Resolved().opacity, 0.5f);
    s.panel.PointerMove(0, {10.f, 90.f});
    EXPECT_FLOAT_EQ(s.element->Resolved().opacity, 1.f);
    // The parent is disabled, not the target, so :disabled has to follow the state of the
    // ancestors. The pointer has already left, so the hover rule does not compete here.
    s.parent->SetEnabled(false);
    EXPECT_FLOAT_EQ(s.element->Resolved().opacity, 0.25f);
}

TEST(StyleSheetTest, WhatTheReaderCannotUseLogsOneWarningAndTheRestApplies) {
    struct Case {
        const char* name;
        const char* sheet;
        const char* warning;
    };
    // Each sheet also holds a usable 40px rule, either in the same block as the bad part or in a
    // block of its own, which shows how far the reader skips. A null warning means that nothing
    // may be logged, as for the comment left open.
    const Case cases[] = {
        {"unknown property", ".big { glow: 4px; font-size: 40px; }", "unknown property 'glow'"},
        {"bad value", ".big { font-size: large; font-size: 40px; }", "bad value 'large'"},
        {"unknown state", ".big:wobbly { font-size: 1px; } .big { font-size: 40px; }",
         "unknown state ':wobbly'"},
        {"bad selector", ".big > .x { font-size: 1px; } .big { font-size: 40px; }", "bad selector"},
        {"missing colon", ".big { font-size 3px; font-size: 40px; }", "without a value"},
        {"unclosed comment", ".big { font-size: 40px; } /* open", nullptr},
        {"unclosed block", ".big { font-size: 40px; } .x { color: #FFFFFF", "without its end"},
    };
    for (const auto& c : cases) {
        // The capture must exist before the fixture, whose constructor parses the sheet and so
        // causes the warnings.
        Engine::Log::LogCapture capture;
        Styled s(c.sheet);
        EXPECT_FLOAT_EQ(s.FontSize(), 40.f) << c.name;
        auto warnings = capture.Texts(Engine::Log::Level::Warning);
        if (c.warning) {
            // An assertion rather than an expectation, since the next line reads warnings[0],
            // which an empty list does not have.
            ASSERT_EQ(warnings.size(), 1u) << c.name;
            EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << c.name << ": " << warnings[0];
        } else {
            EXPECT_TRUE(warnings.empty()) << c.name;
        }
    }
}

TEST(StyleSheetTest, PropertiesReadTheirValueForms) {
    Styled s(R"(/* the look */
        .big {
            width: 30%; height: 120px; min-width: auto; margin: 1px 2px 3px 4px; padding: 5px;
            background-color: rgba(255, 0, 0, 0.5); color: #00FF0080; border-color: white;
            border-width: 2px; border-radius: 12px; flex-direction: row; justify-content: space-between;
            align-items: center; display: flex; position: absolute; left: 10px; translate: 3px -4px;
            font-weight: bold; text-align: center; background-image: url("Icons/Play");
        })");
    const auto& st = s.element->Resolved();
    EXPECT_EQ(st.width, Length::Percent(30.f));
    EXPECT_EQ(st.height, Length::Px(120.f));
    // Four margin values run clockwise from the top: 1 top, 2 right, 3 bottom, 4 left. The single
    // padding value covers the sides, of which the bottom is sampled.
    EXPECT_FLOAT_EQ(st.marginTop, 1.f);
    EXPECT_FLOAT_EQ(st.marginRight, 2.f);
    EXPECT_FLOAT_EQ(st.marginBottom, 3.f);
    EXPECT_FLOAT_EQ(st.marginLeft, 4.f);
    EXPECT_FLOAT_EQ(st.paddingBottom, 5.f);
    // In rgba() the colour channels run to 255 and alpha to 1, so 255 reads as 1.0 while 0.5 stays
    // 0.5.
    EXPECT_FLOAT_EQ(st.backgroundColor.r, 1.f);
    EXPECT_FLOAT_EQ(st.backgroundColor.a, 0.5f);
    // The last hex pair is the alpha: 80 is 128 of 255, about 0.502 and not exactly one half.
    EXPECT_NEAR(st.color.a, 128.f / 255.f, 1e-4);
    EXPECT_EQ(st.flexDirection, FlexDirection::Row);
    EXPECT_EQ(st.justifyContent, Justify::SpaceBetween);
    EXPECT_EQ(st.alignItems, Align::Center);
    EXPECT_EQ(st.position, Position::Absolute);
    EXPECT_FLOAT_EQ(st.translate.y, -4.f);
    EXPECT_TRUE(st.bold);
    EXPECT_EQ(st.textAlign, TextAlign::Center);
    EXPECT_EQ(st.backgroundImage, "Icons/Play");
    // Code's own style wins over the sheet.
    s.element->Style().height = Length::Px(7.f);
    EXPECT_EQ(s.element->Resolved().height, Length::Px(7.f));
}

TEST(StyleSheetTest, AFileIsReadWithASizeLimit) {
    auto folder = Engine::Testing::ScratchFolder();
    std::string small = (folder / "small.uss").string(), large = (folder / "large.uss").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadFile reads it. The block below does the same for the large file.
    std::ofstream(small) << ".big { font-size: 40px; }";
    {
        std::ofstream out(large);
        out << ".big { font-size: 40px; }";
        // The rule before the padding is valid, so the length alone, MaxFileBytes plus the rule's
        // own characters, is the reason for refusal.
        out << std::string(StyleSheet::MaxFileBytes, ' ');
    }
    Engine::Log::LogCapture capture;
    auto sheet = StyleSheet::LoadFile(small);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->RuleCount(), 1u);
    EXPECT_EQ(StyleSheet::LoadFile(large), nullptr);
    EXPECT_EQ(StyleSheet::LoadFile((folder / "missing.uss").string()), nullptr);
    // Two warnings in all over the three loads, matching the two that return null: the oversized
    // file and the missing one.
    EXPECT_EQ(capture.Texts(Engine::Log::Level::Warning).size(), 2u);
}

TEST(StyleSheetTest, ABackgroundImageIsDrawnFromTheSpriteItsAddressNames) {
    Styled s(".big { background-image: url(\"Icons/Play\"); width: 40px; height: 40px; }");
    auto texture = Engine::Render::Texture::Solid(4, 4, 255, 0, 0);
    std::vector<std::string> asked;
    // Records every address asked for, so that the final check can require exactly one request.
    // Other addresses give null, for which Paint draws no image.
    s.panel.SetImageResolver([&](const std::string& address) {
        asked.push_back(address);
        return address == "Icons/Play" ? Engine::Render::Sprite::Create(texture) : nullptr;
    });
    Painter painter;
    // Paint reads the style and rectangles as they stand, so the layout has to come first.
    s.panel.Layout();
    s.panel.Root()->Paint(painter);
    // One quad in total: the sheet sets no background colour or border, so the image is the only
    // thing drawn.
    ASSERT_EQ(painter.Quads().size(), 1u);
    EXPECT_EQ(painter.Quads()[0].texture, texture.get());
    EXPECT_EQ(painter.Quads()[0].rect, s.element->WorldBound());
    EXPECT_EQ(asked, (std::vector<std::string>{"Icons/Play"}));
}
