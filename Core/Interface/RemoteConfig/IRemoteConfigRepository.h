#pragma once

#include <charconv>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Core/Json/JsonDescribe.h"
#include "Core/Json/JsonPolymorph.h"
#include "Core/Json/JsonPolymorphicBase.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonText.h"
#include "Core/Json/JsonTypeName.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Interface::RemoteConfig {

// Remote configuration values by key, converted to the type the caller asks for:
//
//     int limit = repository->Get("OfferLimit", 3);
//     auto config = repository->Get<std::shared_ptr<OfferConfig>>(settings->Key(), nullptr);
//
// Plain values (text, number, boolean) convert through the JSON layer; a number given as
// text converts to a number type and a number to text. A JSON null gives true with an
// empty value for class types (a null shared_ptr, an empty optional or string); for number
// and boolean types it is a conversion error. A JSON object is read as T; for a shared_ptr
// of a polymorphic class, as the class its "$type" names when the closed class registry
// knows it and it is a T, else as T itself. An array gives false. A value that does not
// convert is logged and gives false.
class IRemoteConfigRepository {
public:
    using ValueReader = std::function<void(const Core::Json::JsonReader&)>;

    virtual ~IRemoteConfigRepository() = default;

    // Runs `read` on the remote value of the key when there is one that is not an array;
    // true when it ran without an error. An error of `read` is logged and gives false.
    virtual bool TryRead(std::string_view key, const ValueReader& read) const = 0;

    // `value` is T's empty value unless the key's remote value converts.
    template <class T>
    bool TryGet(std::string_view key, T& value) const {
        value = T{};
        T read{};
        if (!TryRead(key, [&read](const Core::Json::JsonReader& reader) { ReadRemoteValue(reader, read); })) {
            return false;
        }
        value = std::move(read);
        return true;
    }

    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        T value{};
        if (TryGet(key, value)) return value;
        return defaultValue;
    }

    // The conversion rules above, on one value.
    template <class T>
    static void ReadRemoteValue(const Core::Json::JsonReader& reader, T& value) {
        constexpr bool Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;
        if (reader.IsNull()) {
            if constexpr (Scalar) {
                reader.FailConversion(Core::Json::JsonTypeName::Of(typeid(T)));
            } else {
                value = T{};
                return;
            }
        }
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (reader.IsString()) {
                ParseNumberText(reader, value);
                return;
            }
        }
        if constexpr (Core::Json::detail::IsSharedPtr<T>::value) {
            using Element = typename T::element_type;
            if constexpr (std::is_base_of_v<Core::Json::JsonPolymorphicBase, Element>) {
                if (reader.IsObject()) {
                    // The class "$type" names, through the closed registry only.
                    if (auto typed = Core::Json::JsonPolymorph::Deserialize<Element>(reader.Node())) {
                        value = std::move(typed);
                        return;
                    }
                    // No (known) "$type": the declared class itself.
                    const Core::Json::JsonSettings plain = Core::Json::JsonSettings::Defaults();
                    const Core::Json::JsonReader declared(reader.Node(), plain);
                    Core::Json::detail::ReadValue(declared, value);
                    return;
                }
            }
        }
        Core::Json::detail::ReadValue(reader, value);
    }

private:
    // Invariant number text, blanks around allowed; integers must be whole and in range.
    template <class T>
    static void ParseNumberText(const Core::Json::JsonReader& reader, T& value) {
        std::string_view text = Engine::Text::Trim(reader.StringValue(), " \t");
        if constexpr (std::is_integral_v<T>) {
            if (!text.empty() && text.front() == '+') text.remove_prefix(1);
            T parsed{};
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
                reader.FailConversion(Core::Json::JsonTypeName::Of(typeid(T)));
            }
            value = parsed;
        } else {
            double number = 0;
            if (!Core::Json::JsonText::TryParseNumber(text, number)) {
                reader.FailConversion(Core::Json::JsonTypeName::Of(typeid(T)));
            }
            value = static_cast<T>(number);
        }
    }
};

}  // namespace Core::Interface::RemoteConfig
