/*
 * Turns one macro list of properties into two parallel structs: a full set of values with
 * defaults, and a partial set in which a value may be missing. Partial sets are laid over a full
 * one with ApplyTo, so the order of those calls decides which value stays. Sizes that may depend
 * on a parent are kept as a Length and become pixels when Resolve is given a base. A property
 * added to the list gets its field in both structs and its copy step at once, while the names and
 * value syntax accepted in sheet text sit in a separate table in StyleSheet.cpp.
 */
#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/Math.h"

namespace Engine::UI::Elements {

enum class Display { Flex, None };
enum class Position { Relative, Absolute };
// The property list defaults to Column, while CSS on the web starts from row.
enum class FlexDirection { Column, Row };
enum class Justify { Start, Center, End, SpaceBetween };
// Shared by alignItems and alignSelf, whose defaults differ: Stretch for the first, Auto for the
// second.
enum class Align { Auto, Start, Center, End, Stretch };
enum class TextAlign { Left, Center, Right };

// A length in pixels or percent of the parent's content box; Auto takes the content's size.
struct Length {
    enum class Unit { Auto, Pixels, Percent };
    Unit unit = Unit::Auto;
    // The number as written: 30% is held as 30, not 0.3. Resolve ignores it when the unit is Auto.
    float value = 0.f;

    // Empty braces take the member defaults, so this equals a default-constructed Length.
    static Length Auto() { return {}; }
    static Length Px(float v) { return {Unit::Pixels, v}; }
    static Length Percent(float v) { return {Unit::Percent, v}; }
    bool IsAuto() const { return unit == Unit::Auto; }
    // The pixels of this length against a base; `fallback` when auto.
    float Resolve(float base, float fallback) const {
        if (unit == Unit::Pixels) return value;
        // Percent(30) against a base of 200 gives 200 * 30 / 100 = 60.
        if (unit == Unit::Percent) return base * value / 100.f;
        return fallback;
    }
    // Unit and value must both agree, so Px(50) and Percent(50) differ even against a base of 100,
    // where both resolve to 50.
    bool operator==(const Length&) const = default;
};

// Every style property: type, name, default. One list drives the computed style, the
// partial set of a rule or of code, and the sheet reader's property names.
#define ELEMENTS_STYLE_PROPERTIES(X)                                                     \
    X(Display, display, Display::Flex)                                                   \
    X(Position, position, Position::Relative)                                            \
    X(FlexDirection, flexDirection, FlexDirection::Column)                               \
    X(float, flexGrow, 0.f)                                                              \
    X(Justify, justifyContent, Justify::Start)                                           \
    X(Align, alignItems, Align::Stretch)                                                 \
    X(Align, alignSelf, Align::Auto)                                                     \
    X(Length, width, Length::Auto())                                                     \
    X(Length, height, Length::Auto())                                                    \
    X(Length, minWidth, Length::Auto())                                                  \
    X(Length, minHeight, Length::Auto())                                                 \
    X(Length, maxWidth, Length::Auto())                                                  \
    X(Length, maxHeight, Length::Auto())                                                 \
    X(Length, left, Length::Auto())                                                      \
    X(Length, top, Length::Auto())                                                       \
    X(Length, right, Length::Auto())                                                     \
    X(Length, bottom, Length::Auto())                                                    \
    X(float, marginLeft, 0.f)                                                            \
    X(float, marginTop, 0.f)                                                             \
    X(float, marginRight, 0.f)                                                           \
    X(float, marginBottom, 0.f)                                                          \
    X(float, paddingLeft, 0.f)                                                           \
    X(float, paddingTop, 0.f)                                                            \
    X(float, paddingRight, 0.f)                                                          \
    X(float, paddingBottom, 0.f)                                                         \
    X(float, borderWidth, 0.f)                                                           \
    X(Engine::Scene::Vec2, translate, (Engine::Scene::Vec2{0.f, 0.f}))                   \
    X(Engine::Scene::Color, backgroundColor, (Engine::Scene::Color{0.f, 0.f, 0.f, 0.f})) \
    X(Engine::Scene::Color, borderColor, (Engine::Scene::Color{0.f, 0.f, 0.f, 0.f}))     \
    X(Engine::Scene::Color, color, (Engine::Scene::Color{0.165f, 0.165f, 0.251f, 1.f}))  \
    X(float, opacity, 1.f)                                                               \
    X(float, borderRadius, 0.f)                                                          \
    X(float, fontSize, 36.f)                                                             \
    X(bool, bold, false)                                                                 \
    X(TextAlign, textAlign, TextAlign::Left)                                             \
    X(std::string, backgroundImage, std::string())

// The values an element is laid out and drawn with.
struct ComputedStyle {
#define ELEMENTS_FIELD(type, name, init) type name = init;
    // Each entry becomes a member with its default, such as `float opacity = 1.f;`. Defaults that
    // contain commas are wrapped in parentheses in the list, or the preprocessor would split them
    // into extra arguments.
    ELEMENTS_STYLE_PROPERTIES(ELEMENTS_FIELD)
#undef ELEMENTS_FIELD
};

// Some properties set: a rule's declarations, or what code set on one element.
struct StyleValues {
#define ELEMENTS_FIELD(type, name, init) std::optional<type> name;
    // An empty optional means "not set", which is different from being set to the default value.
    ELEMENTS_STYLE_PROPERTIES(ELEMENTS_FIELD)
#undef ELEMENTS_FIELD

    void ApplyTo(ComputedStyle& style) const {
        // NOLINTBEGIN(bugprone-macro-parentheses): the argument names a member
#define ELEMENTS_FIELD(type, name, init) \
    if (name) style.name = *name;
        // The test asks whether the optional holds a value, not whether that value is true or
        // nonzero. So `bold` set to false still overrides an earlier true, and an opacity of 0 is
        // copied; unset properties leave the target as it was.
        ELEMENTS_STYLE_PROPERTIES(ELEMENTS_FIELD)
#undef ELEMENTS_FIELD
        // NOLINTEND(bugprone-macro-parentheses)
    }
    void SetMargin(float all) {
        // All four sides become set, so SetMargin(0) overrides margins applied earlier instead of
        // leaving them alone.
        marginLeft = marginTop = marginRight = marginBottom = all;
    }
    void SetPadding(float all) {
        paddingLeft = paddingTop = paddingRight = paddingBottom = all;
    }
};

}  // namespace Engine::UI::Elements
