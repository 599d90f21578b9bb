#pragma once

#include <array>
#include <string_view>

#include "Core/Interface/Requirements/Operator.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace Core::Requirements {

// An operator as its symbol. Any other token (another text, a number) reads as no valid
// operator, so every comparison of that node fails; such an operator writes as "".
class JsonConverterOperator {
public:
    static constexpr std::array<std::string_view, 7> VALUES = {"==", "!=", "<", "<=", ">", ">=", "MOD"};

    void WriteJson(Core::Json::JsonWriter& writer,
                   const Core::Interface::Requirements::Operator& value) const {
        writer.String(Core::Interface::Requirements::IsValid(value) ? VALUES[static_cast<std::size_t>(value)]
                                                                    : std::string_view());
    }

    void ReadJson(const Core::Json::JsonReader& reader,
                  Core::Interface::Requirements::Operator& value) const {
        value = Core::Interface::Requirements::InvalidOperator;
        if (!reader.IsString()) return;
        const std::string_view text = reader.StringValue();
        for (std::size_t i = 0; i < VALUES.size(); ++i)
            if (VALUES[i] == text) value = static_cast<Core::Interface::Requirements::Operator>(i);
    }
};

}  // namespace Core::Requirements
