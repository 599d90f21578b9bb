/*
 * Reads style sheet text into a sorted list of rules and applies those that match an element to
 * its computed style. StyleSheetReader strips comments, cuts the text into selector lists and
 * blocks, and parses each declaration through a table that maps a property name to a setter on
 * StyleValues. Bad input is logged and dropped at the smallest level that works: a declaration, a
 * selector, or the rest of the text when a brace is missing. Rules are sorted weakest first,
 * because Apply writes every match in order and the last write wins. The parsing helpers pass
 * views into the cleaned text, so that text has to outlive the reading; what the rules keep is
 * copied into strings.
 */
#include "Engine/UI/Elements/StyleSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "Engine/Log/Log.h"
#include "Engine/Render/DrawList.h"
#include "Engine/UI/Elements/VisualElement.h"

namespace Engine::UI::Elements {

namespace {

// Bits that combine in Compound::states: ":hover:checked" gives 1 | 16 = 17. The enum is unscoped
// so that its values convert to unsigned and work with | and &.
enum State : unsigned { Hover = 1, Active = 2, FocusState = 4, Disabled = 8, CheckedState = 16 };

// Returns a narrower view of the same characters. The cast to unsigned char is needed because
// isspace is undefined for negative char values, which bytes above 127 can be.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Keeps empty parts, so "a,,b" gives "a", "", "b" and an empty input gives one empty part. Callers
// decide what an empty part means: ReadDeclarations skips it, ReadSelector rejects it.
std::vector<std::string_view> Split(std::string_view s, char by) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        // The loop runs one step past the last character so that the final part is pushed too. The
        // end test comes first and keeps s[i] from being read there.
        if (i == s.size() || s[i] == by) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Unlike Split, this gives no empty entries: runs of whitespace count as one gap, and blank text
// gives an empty list.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        std::size_t start = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        // Trailing whitespace leaves i equal to start at the end of the text, and nothing is
        // added.
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// Accepts text only when all of it is one finite number; "12abc", "12 " and "inf" give nullopt.
std::optional<float> Number(std::string_view s) {
    if (s.empty() || s.size() > 32) return std::nullopt;
    // strtof needs a terminating null, which a view into the sheet text doesn't have.
    std::string text(s);
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// "12px", "12", "30%", "auto".
std::optional<Length> ParseLength(std::string_view s) {
    s = Trim(s);
    if (s == "auto") return Length::Auto();
    // The size test leaves a lone "%" to fall through to Number, which rejects it.
    if (s.size() > 1 && s.back() == '%') {
        if (auto v = Number(s.substr(0, s.size() - 1))) return Length::Percent(*v);
        return std::nullopt;
    }
    // The unit has to touch the number: "12 px" leaves "12 " and fails in Number. A bare "12"
    // means pixels as well.
    if (s.size() > 2 && s.substr(s.size() - 2) == "px") s.remove_suffix(2);
    if (auto v = Number(s)) return Length::Px(*v);
    return std::nullopt;
}

// For properties stored as a plain float: "auto" and percentages are refused, since there is no
// unit to keep them in.
std::optional<float> ParsePixels(std::string_view s) {
    auto length = ParseLength(s);
    if (!length || length->unit != Length::Unit::Pixels) return std::nullopt;
    return length->value;
}

std::optional<Engine::Scene::Color> ParseColor(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '#') {
        auto hex = s.substr(1);
        // Six digits or eight; the three-digit short form is refused.
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        for (char c : hex)
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        return Engine::Render::ColorFromHex(std::string(s).c_str());
    }
    bool alpha = s.substr(0, 5) == "rgba(";
    if ((alpha || s.substr(0, 4) == "rgb(") && s.back() == ')') {
        // Cuts the prefix and the closing parenthesis: "rgb(1,2,3)" has 10 characters, so the
        // inner part is the 5 from index 4, "1,2,3".
        auto inner = s.substr(alpha ? 5 : 4, s.size() - (alpha ? 6 : 5));
        auto parts = Split(inner, ',');
        if (parts.size() != (alpha ? 4u : 3u)) return std::nullopt;
        float v[4] = {0.f, 0.f, 0.f, 1.f};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            auto n = Number(Trim(parts[i]));
            if (!n) return std::nullopt;
            // Color channels are written as 0 to 255 and alpha as 0 to 1, so only the first three
            // are divided: "rgba(255, 0, 0, 0.5)" becomes {1, 0, 0, 0.5}. Without an alpha part,
            // v[3] keeps its starting 1.
            v[i] = i < 3 ? *n / 255.f : *n;
        }
        return Engine::Scene::Color{v[0], v[1], v[2], v[3]};
    }
    static const std::map<std::string_view, Engine::Scene::Color> named = {
        {"white", {1.f, 1.f, 1.f, 1.f}},
        {"black", {0.f, 0.f, 0.f, 1.f}},
        {"transparent", {0.f, 0.f, 0.f, 0.f}}};
    if (auto it = named.find(s); it != named.end()) return it->second;
    return std::nullopt;
}

// Looks a trimmed word up in a small table, with exact case. E is named by the caller, because it
// can't be deduced from nested braces.
template <class E>
std::optional<E> Keyword(std::string_view s, std::initializer_list<std::pair<std::string_view, E>> table) {
    s = Trim(s);
    for (const auto& [word, value] : table)
        if (word == s) return value;
    return std::nullopt;
}

std::optional<Align> ParseAlign(std::string_view s) {
    return Keyword<Align>(s, {{"auto", Align::Auto},
                              {"flex-start", Align::Start},
                              {"center", Align::Center},
                              {"flex-end", Align::End},
                              {"stretch", Align::Stretch}});
}

// Sets one declaration; false when the value is bad. Unknown names are told apart first.
using Setter = std::function<bool(StyleValues&, std::string_view)>;

// Builds a setter from a member pointer and a parser that returns an optional. A failed parse
// writes nothing, so a value set earlier in the same block stays.
template <class T, class Parse>
Setter Set(std::optional<T> StyleValues::*field, Parse parse) {
    return [field, parse](StyleValues& values, std::string_view text) {
        auto parsed = parse(text);
        if (!parsed) return false;
        values.*field = *parsed;
        return true;
    };
}

// 1 to 4 pixel values in the order top, right, bottom, left.
Setter Box(std::optional<float> StyleValues::*top, std::optional<float> StyleValues::*right,
           std::optional<float> StyleValues::*bottom, std::optional<float> StyleValues::*left) {
    return [=](StyleValues& values, std::string_view text) {
        auto words = Words(text);
        if (words.empty() || words.size() > 4) return false;
        std::vector<float> v;
        // All words are parsed before any side is written, so one bad word leaves the four sides
        // as they were.
        for (auto w : words) {
            auto p = ParsePixels(w);
            if (!p) return false;
            v.push_back(*p);
        }
        // Missing sides copy others, as in CSS: bottom takes top, left takes right, and right
        // takes top. "4px 8px" gives 4, 8, 4, 8, and "1px 2px 3px" gives 1, 2, 3, 2.
        float t = v[0], r = v.size() > 1 ? v[1] : t, b = v.size() > 2 ? v[2] : t, l = v.size() > 3 ? v[3] : r;
        values.*top = t;
        values.*right = r;
        values.*bottom = b;
        values.*left = l;
        return true;
    };
}

// Maps the property names of sheet text to their setters. It is built once, on the first call, and
// shared by later reads; the keys are views of string literals, which live as long as the program.
// A new property needs an entry here before a sheet can set it.
const std::map<std::string_view, Setter>& Properties() {
    static const std::map<std::string_view, Setter> table = [] {
        std::map<std::string_view, Setter> t;
        auto length = [](std::string_view s) { return ParseLength(s); };
        auto pixels = [](std::string_view s) { return ParsePixels(s); };
        auto number = [](std::string_view s) { return Number(Trim(s)); };
        auto color = [](std::string_view s) { return ParseColor(s); };
        t["display"] = Set(&StyleValues::display, [](auto s) {
            return Keyword<Display>(s, {{"flex", Display::Flex}, {"none", Display::None}});
        });
        t["position"] = Set(&StyleValues::position, [](auto s) {
            return Keyword<Position>(s, {{"relative", Position::Relative}, {"absolute", Position::Absolute}});
        });
        t["flex-direction"] = Set(&StyleValues::flexDirection, [](auto s) {
            return Keyword<FlexDirection>(s,
                                          {{"row", FlexDirection::Row}, {"column", FlexDirection::Column}});
        });
        t["flex-grow"] = Set(&StyleValues::flexGrow, number);
        t["justify-content"] = Set(&StyleValues::justifyContent, [](auto s) {
            return Keyword<Justify>(s, {{"flex-start", Justify::Start},
                                        {"center", Justify::Center},
                                        {"flex-end", Justify::End},
                                        {"space-between", Justify::SpaceBetween}});
        });
        t["align-items"] = Set(&StyleValues::alignItems, ParseAlign);
        t["align-self"] = Set(&StyleValues::alignSelf, ParseAlign);
        t["width"] = Set(&StyleValues::width, length);
        t["height"] = Set(&StyleValues::height, length);
        t["min-width"] = Set(&StyleValues::minWidth, length);
        t["min-height"] = Set(&StyleValues::minHeight, length);
        t["max-width"] = Set(&StyleValues::maxWidth, length);
        t["max-height"] = Set(&StyleValues::maxHeight, length);
        t["left"] = Set(&StyleValues::left, length);
        t["top"] = Set(&StyleValues::top, length);
        t["right"] = Set(&StyleValues::right, length);
        t["bottom"] = Set(&StyleValues::bottom, length);
        // A shorthand has no field of its own; it sets the four side fields. Declarations run in
        // text order, so "margin" after "margin-left" overwrites that side, and the other way
        // round only that side changes.
        t["margin"] = Box(&StyleValues::marginTop, &StyleValues::marginRight, &StyleValues::marginBottom,
                          &StyleValues::marginLeft);
        t["padding"] = Box(&StyleValues::paddingTop, &StyleValues::paddingRight, &StyleValues::paddingBottom,
                           &StyleValues::paddingLeft);
        t["margin-left"] = Set(&StyleValues::marginLeft, pixels);
        t["margin-top"] = Set(&StyleValues::marginTop, pixels);
        t["margin-right"] = Set(&StyleValues::marginRight, pixels);
        t["margin-bottom"] = Set(&StyleValues::marginBottom, pixels);
        t["padding-left"] = Set(&StyleValues::paddingLeft, pixels);
        t["padding-top"] = Set(&StyleValues::paddingTop, pixels);
        t["padding-right"] = Set(&StyleValues::paddingRight, pixels);
        t["padding-bottom"] = Set(&StyleValues::paddingBottom, pixels);
        t["border-width"] = Set(&StyleValues::borderWidth, pixels);
        // Written by hand because one value needs two words: exactly two pixel lengths, x then y.
        t["translate"] = [](StyleValues& values, std::string_view text) {
            auto words = Words(text);
            if (words.size() != 2) return false;
            auto x = ParsePixels(words[0]), y = ParsePixels(words[1]);
            if (!x || !y) return false;
            values.translate = Engine::Scene::Vec2{*x, *y};
            return true;
        };
        t["background-color"] = Set(&StyleValues::backgroundColor, color);
        t["border-color"] = Set(&StyleValues::borderColor, color);
        t["color"] = Set(&StyleValues::color, color);
        t["opacity"] = Set(&StyleValues::opacity, number);
        t["border-radius"] = Set(&StyleValues::borderRadius, pixels);
        t["font-size"] = Set(&StyleValues::fontSize, pixels);
        // The sheet's keyword ends up in a bool field: "bold" is true and "normal" is false, and
        // numeric weights are refused.
        t["font-weight"] = Set(&StyleValues::bold, [](auto s) {
            return Keyword<bool>(s, {{"bold", true}, {"normal", false}});
        });
        t["text-align"] = Set(&StyleValues::textAlign, [](auto s) {
            return Keyword<TextAlign>(
                s, {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
        });
        t["background-image"] = [](StyleValues& values, std::string_view text) {
            text = Trim(text);
            // Turns url("icons/a") into icons/a in two steps, first the url( ) wrapper and then a
            // matching pair of quotes. Either may be absent, so a bare address works too.
            if (text.substr(0, 4) == "url(" && text.size() > 5 && text.back() == ')')
                text = Trim(text.substr(4, text.size() - 5));
            if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
                text.back() == text.front())
                text = text.substr(1, text.size() - 2);
            if (text.empty()) return false;
            values.backgroundImage = std::string(text);
            return true;
        };
        return t;
    }();
    return table;
}

// Characters allowed in type, element, class and state names. Any other character ends a name in
// ReadSelector.
bool NameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

}  // namespace

// Holds a view of the caller's text, so a reader must not outlive it. The origin is copied and
// appears in the warnings.
class StyleSheetReader {
public:
    StyleSheetReader(std::string_view text, std::string_view origin) : _text(text), _origin(origin) {}

    std::shared_ptr<StyleSheet> Read() {
        auto sheet = std::make_shared<StyleSheet>();
        // The views in the loop below point into this string, so it has to stay alive and
        // unchanged until the loop is done.
        std::string clean = StripComments();
        std::string_view rest = clean;
        std::size_t order = 0;
        while (true) {
            rest = Trim(rest);
            if (rest.empty()) break;
            auto open = rest.find('{');
            // Without a brace there is no telling where the next rule starts, so reading stops
            // here and keeps the rules already found.
            if (open == std::string_view::npos) {
                Warn(fmt::format("a rule without a block: '{}'", Shorten(rest)));
                break;
            }
            // The block ends at the first closing brace; nested blocks aren't understood.
            auto close = rest.find('}', open);
            if (close == std::string_view::npos) {
                Warn(fmt::format("a block without its end: '{}'", Shorten(rest)));
                break;
            }
            auto selectors = Trim(rest.substr(0, open));
            auto body = rest.substr(open + 1, close - open - 1);
            rest = rest.substr(close + 1);
            StyleValues values;
            // The block is read once, before its selectors, so a bad declaration is logged once
            // however many selectors share the block.
            ReadDeclarations(body, values);
            // Each selector of a comma list becomes a rule of its own with a copy of the values,
            // because each has its own specificity. A bad one is skipped and the others still
            // count.
            for (auto selector : Split(selectors, ',')) {
                StyleSheet::Rule rule;
                if (!ReadSelector(Trim(selector), rule)) continue;
                rule.values = values;
                // Counts accepted rules only, in the order they were read, so no two rules have
                // the same number.
                rule.order = order++;
                sheet->_rules.push_back(std::move(rule));
            }
        }
        // Weakest first, and the earlier one first among equals: Apply depends on this, since
        // later rules overwrite earlier ones.
        std::stable_sort(sheet->_rules.begin(), sheet->_rules.end(), [](const auto& a, const auto& b) {
            return a.specificity != b.specificity ? a.specificity < b.specificity : a.order < b.order;
        });
        return sheet;
    }

private:
    std::string StripComments() const {
        std::string out;
        out.reserve(_text.size());
        for (std::size_t i = 0; i < _text.size(); ++i) {
            if (_text[i] == '/' && i + 1 < _text.size() && _text[i + 1] == '*') {
                auto end = _text.find("*/", i + 2);
                // A comment that never ends swallows the rest of the text, without a warning.
                if (end == std::string_view::npos) break;
                // Points at the closing slash; the loop's own ++i then steps past it.
                i = end + 1;
                out.push_back(' ');
                continue;
            }
            out.push_back(_text[i]);
        }
        return out;
    }

    static std::string Shorten(std::string_view s) {
        s = Trim(s);
        return std::string(s.substr(0, 40));
    }

    void Warn(const std::string& what) {
        Engine::Log::Warning(fmt::format("[Elements] {}: {}; skipped", _origin, what));
    }

    // Fills the rule's chain, one compound per word, and adds up its specificity. On false the
    // rule may be half filled, and Read throws it away. Whitespace means "somewhere inside"; a
    // combinator such as ">" fails as a bad selector.
    bool ReadSelector(std::string_view text, StyleSheet::Rule& rule) {
        auto parts = Words(text);
        if (parts.empty()) {
            Warn("an empty selector");
            return false;
        }
        for (auto part : parts) {
            StyleSheet::Compound compound;
            std::size_t i = 0;
            // Takes the name characters from i onward and moves i past them; the result is empty
            // when there are none.
            auto word = [&] {
                std::size_t start = i;
                while (i < part.size() && NameChar(part[i])) ++i;
                return part.substr(start, i - start);
            };
            // Words never returns an empty word, so part[0] exists. "*" leaves the type empty,
            // which matches any element and adds no specificity.
            if (part[0] == '*') {
                ++i;
            } else if (NameChar(part[0])) {
                compound.type = std::string(word());
                // The weights are 1 for a type, 100 for a class or state and 10000 for a name,
                // summed over the whole chain. "Button.big:hover" gets 1 + 100 + 100 = 201 and
                // loses to "#ok" with 10000.
                rule.specificity += 1;
            }
            while (i < part.size()) {
                char sigil = part[i++];
                auto name = word();
                // This also catches a doubled or trailing sigil, such as "a..b" or "a.".
                if (name.empty()) {
                    Warn(fmt::format("a bad selector '{}'", Shorten(text)));
                    return false;
                }
                if (sigil == '#') {
                    compound.name = std::string(name);
                    rule.specificity += 10000;
                } else if (sigil == '.') {
                    compound.classes.emplace_back(name);
                    rule.specificity += 100;
                } else if (sigil == ':') {
                    auto state = Keyword<unsigned>(name, {{"hover", Hover},
                                                          {"active", Active},
                                                          {"focus", FocusState},
                                                          {"disabled", Disabled},
                                                          {"checked", CheckedState}});
                    if (!state) {
                        Warn(fmt::format("an unknown state ':{}'", name));
                        return false;
                    }
                    // States add up, and Matches then requires all of them.
                    compound.states |= *state;
                    rule.specificity += 100;
                } else {
                    Warn(fmt::format("a bad selector '{}'", Shorten(text)));
                    return false;
                }
            }
            rule.chain.push_back(std::move(compound));
        }
        return true;
    }

    // Parses "name: value" pairs in text order into one set, so a later valid declaration of the
    // same property replaces an earlier one. A bad pair costs only itself.
    void ReadDeclarations(std::string_view body, StyleValues& values) {
        for (auto declaration : Split(body, ';')) {
            declaration = Trim(declaration);
            // The semicolon after the last declaration leaves an empty part, which is normal and
            // not worth a warning.
            if (declaration.empty()) continue;
            // Splits at the first colon only, so a value may contain more of them.
            auto colon = declaration.find(':');
            if (colon == std::string_view::npos) {
                Warn(fmt::format("a declaration without a value '{}'", Shorten(declaration)));
                continue;
            }
            auto name = Trim(declaration.substr(0, colon));
            auto value = Trim(declaration.substr(colon + 1));
            const auto& table = Properties();
            auto it = table.find(name);
            if (it == table.end()) {
                Warn(fmt::format("an unknown property '{}'", Shorten(name)));
                continue;
            }
            if (!it->second(values, value))
                Warn(fmt::format("a bad value '{}' of '{}'", Shorten(value), it->first));
        }
    }

    std::string_view _text;
    std::string _origin;
};

std::shared_ptr<StyleSheet> StyleSheet::Parse(std::string_view text, std::string_view origin) {
    // The reader is a temporary, and the view it holds is used only within this statement.
    return StyleSheetReader(text, origin).Read();
}

// Gives null when the file can't be opened or is too large. Errors in the text itself only log
// warnings, and a sheet still comes back.
std::shared_ptr<StyleSheet> StyleSheet::LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Engine::Log::Warning(fmt::format("[Elements] Can't read the style sheet '{}'", path));
        return nullptr;
    }
    std::string text;
    // One byte more than the limit is asked for, so a file that is too large shows itself by
    // filling it, without a separate size query.
    text.resize(MaxFileBytes + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file puts the stream in a failed state at its end, which is expected here; gcount
    // tells how much arrived.
    auto read = static_cast<std::size_t>(file.gcount());
    if (read > MaxFileBytes) {
        Engine::Log::Warning(
            fmt::format("[Elements] The style sheet '{}' is larger than {} bytes", path, MaxFileBytes));
        return nullptr;
    }
    text.resize(read);
    return Parse(text, path);
}

// Tests a single element against one compound. Empty parts of the compound ask for nothing, so "*"
// matches every element.
bool StyleSheet::Matches(const Compound& part, const VisualElement& element) {
    if (!part.type.empty() && element.TypeName() != part.type) return false;
    if (!part.name.empty() && element.Name() != part.name) return false;
    for (const auto& c : part.classes)
        if (!element.ClassListContains(c)) return false;
    if ((part.states & Hover) && !element.Hovered()) return false;
    if ((part.states & Active) && !element.Active()) return false;
    if ((part.states & FocusState) && !element.HasFocus()) return false;
    // The one reversed test: the state holds when the element is not enabled, counting its parents
    // as the name EnabledInHierarchy says.
    if ((part.states & Disabled) && element.EnabledInHierarchy()) return false;
    if ((part.states & CheckedState) && !element.Checked()) return false;
    return true;
}

bool StyleSheet::Matches(const Rule& rule, const VisualElement& element) {
    // The last compound must match the element itself; this also turns away most rules before any
    // walk up the tree.
    if (rule.chain.empty() || !Matches(rule.chain.back(), element)) return false;
    // The earlier parts, each on some ancestor above the one that matched the next.
    const VisualElement* at = element.Parent();
    // Walks the chain backwards from the last but one: with three compounds i takes 1, then 0, and
    // with one the loop doesn't run.
    for (std::size_t i = rule.chain.size() - 1; i-- > 0;) {
        while (at && !Matches(rule.chain[i], *at)) at = at->Parent();
        if (!at) return false;
        // Moves up before the next part is tried, so one ancestor can't stand for two parts of the
        // chain.
        at = at->Parent();
    }
    return true;
}

// Writes over the style it is given and resets nothing, so the caller's starting values stay
// wherever no rule sets a property. For two matching rules with specificity 1 and 100 that both
// set color, the second is applied later and its color stays.
void StyleSheet::Apply(const VisualElement& element, ComputedStyle& style) const {
    for (const auto& rule : _rules)
        if (Matches(rule, element)) rule.values.ApplyTo(style);
}

}  // namespace Engine::UI::Elements
