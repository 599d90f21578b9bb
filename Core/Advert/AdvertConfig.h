#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Interface/Advert/AdvertPlacementConfig.h"
#include "Core/Json/JsonDescribe.h"

namespace Core::Advert {

// The placement list: an entry tagged with a registered "__type" reads as that config class,
// any other entry as a plain placement config (the shipped entries carry no tag).
class JsonConverterPlacementList {
public:
    using List = std::vector<std::shared_ptr<Core::Interface::Advert::AdvertPlacementConfig>>;

    void WriteJson(Core::Json::JsonWriter& writer, const List& list) const {
        writer.StartArray();
        for (const auto& element : list) {
            if (!element) Core::Json::detail::FailNullElement(writer);
            Core::Json::detail::WriteTagged(writer, *element);
        }
        writer.EndArray();
    }

    void ReadJson(const Core::Json::JsonReader& reader, List& list) const {
        List fresh;
        if (!reader.IsNull()) {
            if (!reader.IsArray()) Core::Json::detail::FailNotAnArray(reader);
            for (std::size_t i = 0; i < reader.Size(); ++i) {
                const Core::Json::JsonReader element = reader.Element(i);
                if (!element.IsObject()) Core::Json::detail::FailNotAnObject(element);
                fresh.push_back(
                    Core::Json::detail::ReadTagged<Core::Interface::Advert::AdvertPlacementConfig>(element,
                                                                                                   true));
            }
        }
        list = std::move(fresh);
    }
};

// The applied ad configuration: one config per placement.
struct AdvertConfig {
    JsonConverterPlacementList::List Placements;

    template <class V>
    void Describe(V& v) {
        v("Placements", Placements, JsonConverterPlacementList());
    }

    // Throws on text that does not read.
    static AdvertConfig FromJson(std::string_view text);
    // Registers the placement config classes a configuration may name; once per process.
    static void RegisterJsonTypes();
};

}  // namespace Core::Advert
