#include "Core/Purchasing/InventoryEntry.h"

#include <nlohmann/json.hpp>

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace Core::Purchasing {

void JsonConverterJsonText::WriteJson(Core::Json::JsonWriter& writer, const std::string& member) const {
    if (member.empty()) {
        writer.Null();
        return;
    }
    writer.RawValue(member);
}

void JsonConverterJsonText::ReadJson(const Core::Json::JsonReader& reader, std::string& member) const {
    // The document was refused past its nesting limit before it got here, so the dump is bounded.
    member = reader.IsNull() ? std::string() : reader.Node().dump();
}

}  // namespace Core::Purchasing
