#pragma once

// The JSON facade: every document of the game is written and read through it with the
// shared settings (Json::SETTINGS()): "$type" only where the runtime class differs from the
// declared type (never at the root), null members left out, a null read never overwriting
// a member, members the class does not describe ignored, dates as ISO 8601 UTC.
//
// A persisted class lists its members once:
//
//     #include "Core/Json/JsonConverters.h"   // Polymorph, JsonConverterColor, StringEnum ...
//
//     enum class Period { None, Daily, Weekly };
//     CORE_JSON_ENUM(Period, None, Daily, Weekly)      // names for StringEnum
//
//     class IRule : public virtual Core::Json::JsonPolymorphicBase {
//     public:
//         virtual int Limit() const = 0;
//     };
//
//     class TimeRule final : public IRule {
//     public:
//         template <class V>
//         void Describe(V& v) { v("Hours", _hours); }
//         int Limit() const override { return _hours; }
//     private:
//         int _hours = 0;
//     };
//
//     class Offer {
//     public:
//         template <class V>
//         void Describe(V& v) {
//             v("Price", _price);
//             v("Period", _period, Core::Json::StringEnum);          // "Daily"
//             v("Rule", _rule, Core::Json::Polymorph);               // {"__type":"TimeRule","Hours":24}
//             v("Rules", _rules, Core::Json::Polymorph);             // [{"__type":...}, ...]
//             v("Tint", _tint, Core::Json::JsonConverterColor());    // "FF8000"
//             v("Ends", _ends);                                      // "2024-05-01T12:30:00Z"
//         }
//     private:
//         std::uint8_t _price = 0;
//         Period _period = Period::None;
//         std::shared_ptr<IRule> _rule;
//         std::vector<std::shared_ptr<IRule>> _rules;
//         Engine::Scene::Color _tint;
//         std::optional<std::chrono::sys_seconds> _ends;
//     };
//
//     // At start-up (in a .cpp): the closed registry of classes documents may create.
//     Core::Json::JsonPolymorphBuilder::Register<TimeRule>("Game.Rules.TimeRule, Game.Rules",
//                                                          Core::Json::JsonPolymorphAttribute());
//
//     std::string text = Core::Json::Json::Serialize(offer);                     // compact
//     Offer copy = Core::Json::Json::Deserialize<Offer>(text);
//     Core::Json::Json::PopulateObject(text, existing);
//
// Failures are JsonException (with the JSON path, and line and position when the text is
// known); the facade logs nothing. Outside text is refused when it is nested deeper than
// JsonSettings::MaxDepth (256) or is not valid UTF-8. The facade keeps no mutable state:
// it may be used from several threads at once. Describe templates need no nlohmann header;
// only code that works on trees includes <nlohmann/json.hpp> itself.

#include <concepts>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Core/Json/JsonConverterBase.h"
#include "Core/Json/JsonDescribe.h"
#include "Core/Json/JsonException.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonSettings.h"
#include "Core/Json/JsonWriter.h"

namespace Core::Json {

namespace detail {

// Runs `read` on the root of the parsed text unless the text is empty or null.
struct RootReader {
    void* context;
    void (*read)(void* context, const JsonReader& root);
};
void ReadText(std::string_view text, const JsonSettings& settings, RootReader reader);
// nlohmann's errors from inside a read become JsonException; others pass unchanged.
[[noreturn]] void RethrowTranslated();

}  // namespace detail

class Json {
public:
    // The shared settings, made once on first use and never changed.
    static const JsonSettings& SETTINGS();

    // The value's text under the shared settings; the root never carries "$type".
    template <class T>
    static std::string Serialize(const T& value, Formatting formatting = Formatting::None) {
        return Serialize(value, formatting, SETTINGS());
    }

    // Under the caller's settings (the shared ones are not merged in).
    template <class T>
    static std::string Serialize(const T& value, Formatting formatting, const JsonSettings& settings) {
        JsonWriter writer(formatting, settings);
        try {
            detail::WriteValue(writer, value, false);
        } catch (...) {
            detail::RethrowTranslated();
        }
        return writer.TakeText();
    }

    // Under the plain defaults (no "$type", nulls written as null), with the converters
    // applied to every value of their types.
    // clang-format off
    template <class T, class... Converters>
        requires(sizeof...(Converters) > 0 && (std::derived_from<Converters, JsonConverterBase> && ...))
    static std::string Serialize(const T& value, Formatting formatting, const Converters&... converters) {
        // clang-format on
        const JsonConverterBase* list[] = {&converters...};
        JsonWriter writer(formatting, JsonSettings::Defaults());
        writer.SetConverters(list);
        try {
            detail::WriteValue(writer, value, false);
        } catch (...) {
            detail::RethrowTranslated();
        }
        return writer.TakeText();
    }

    // A new T read from the text; an empty text or a JSON null gives T{} (a null
    // shared_ptr). A shared_ptr root honours a "$type" in the root object.
    template <class T>
    static T Deserialize(std::string_view text) {
        return Deserialize<T>(text, SETTINGS());
    }

    template <class T>
    static T Deserialize(std::string_view text, const JsonSettings& settings) {
        T result{};
        Populate(text, result, settings);
        return result;
    }

    // The sample only names the type.
    template <class T>
    static T Deserialize(std::string_view text, const T& /*sample*/) {
        return Deserialize<T>(text, SETTINGS());
    }

    // The text as a tree (include <nlohmann/json.hpp> to use it): objects keep their
    // member order.
    static nlohmann::ordered_json Deserialize(std::string_view text);

    // Reads the members present in the text into the existing object.
    template <class T>
    static void PopulateObject(std::string_view text, T& target) {
        Populate(text, target, SETTINGS());
    }

private:
    template <class T>
    static void Populate(std::string_view text, T& target, const JsonSettings& settings) {
        detail::ReadText(text, settings, {&target, [](void* context, const JsonReader& root) {
                                              detail::ReadValue(root, *static_cast<T*>(context));
                                          }});
    }
};

}  // namespace Core::Json
