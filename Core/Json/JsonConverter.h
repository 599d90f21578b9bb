#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Core/Json/JsonConverterBase.h"
#include "Core/Json/JsonException.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonTypeName.h"
#include "Core/Json/JsonWriter.h"

namespace Core::Json {

// Base of the converters that store one value as one JSON string. A converter for a new
// value type overrides Serialize and Deserialize (Deserialize throws on text it cannot
// read); WriteJson and ReadJson stay as they are:
// - null reads as no value (the member keeps its value);
// - a string goes to Deserialize; its failure is "Error parsing {T} string: {text}";
// - an object goes to Deserialize as its indented JSON text; any other token, or a
//   failure, is "Error parsing {T} object: {value}".
// Attach it to a member: v("Tint", _tint, JsonConverterColor()). The member is a T or an
// optional T.
template <class T>
class JsonConverter : public JsonConverterBase {
public:
    void WriteJson(JsonWriter& writer, const T& value) const { Serialize(value, writer); }
    void WriteJson(JsonWriter& writer, const std::optional<T>& value) const {
        if (value) {
            Serialize(*value, writer);
        } else {
            writer.Null();
        }
    }

    void ReadJson(const JsonReader& reader, T& member) const {
        if (std::optional<T> value = Read(reader)) member = std::move(*value);
    }
    void ReadJson(const JsonReader& reader, std::optional<T>& member) const {
        if (std::optional<T> value = Read(reader)) member = std::move(*value);
    }

    // The value the token stands for; nullopt for a JSON null.
    std::optional<T> Read(const JsonReader& reader) const {
        if (reader.IsNull()) return std::nullopt;
        if (reader.IsString()) {
            try {
                return Deserialize(reader.StringValue());
            } catch (const std::exception&) {
                reader.Fail("Error parsing " + ValueTypeName() +
                                " string: " + JsonException::Excerpt(reader.ValueText()),
                            std::current_exception());
            }
        }
        try {
            if (!reader.IsObject()) throw std::invalid_argument("the token is not an object");
            return Deserialize(reader.Dump(Formatting::Indented));
        } catch (const std::exception&) {
            reader.Fail(
                "Error parsing " + ValueTypeName() + " object: " + JsonException::Excerpt(reader.ValueText()),
                std::current_exception());
        }
    }

    bool CanConvert(const std::type_info& type) const override { return type == typeid(T); }
    void WriteErased(JsonWriter& writer, const void* value) const override {
        Serialize(*static_cast<const T*>(value), writer);
    }

    // Writes the value's text form as one JSON string; the base writes its own text.
    virtual void Serialize(const T& value, JsonWriter& writer) const { writer.String(OwnText(value)); }
    // The value the text stands for; the base gives T's default.
    virtual T Deserialize(std::string_view) const { return T{}; }

protected:
    virtual std::string ValueTypeName() const { return JsonTypeName::Of(typeid(T)); }

private:
    static std::string OwnText(const T& value) {
        if constexpr (requires {
                          { value.ToString() } -> std::convertible_to<std::string>;
                      }) {
            return std::string(value.ToString());
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(value);
        } else {
            return JsonTypeName::Of(typeid(T));
        }
    }
};

}  // namespace Core::Json
