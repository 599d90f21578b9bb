#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Interface/Requirements/IRequirement.h"
#include "Core/Json/JsonDescribe.h"
#include "Engine/Log/Log.h"

namespace Core::Interface::Requirements {

// A condition: all of its nodes, in order.
using RequirementList = std::vector<std::shared_ptr<IRequirement>>;

// The JSON form of a condition: an array of objects tagged with "__type". Lists come from
// configuration assets and remote configuration, so one bad node never costs the whole
// document: an element that is no object, has no registered "__type" or does not read
// (a "Value" of another type, say) is dropped with a warning; null reads as an empty list.
// A null node fails the write, as in every polymorphic list.
//
//     v("UnlockRequirements", _unlockRequirements, JsonConverterRequirementList());
class JsonConverterRequirementList {
public:
    void WriteJson(Core::Json::JsonWriter& writer, const RequirementList& list) const {
        writer.StartArray();
        for (const auto& element : list) {
            if (!element) Core::Json::detail::FailNullElement(writer);
            Core::Json::detail::WriteTagged(writer, *element);
        }
        writer.EndArray();
    }

    void ReadJson(const Core::Json::JsonReader& reader, RequirementList& list) const {
        RequirementList fresh;
        if (!reader.IsNull()) {
            if (!reader.IsArray()) Core::Json::detail::FailNotAnArray(reader);
            const std::size_t size = reader.Size();
            for (std::size_t i = 0; i < size; ++i) {
                const Core::Json::JsonReader element = reader.Element(i);
                if (!element.IsObject()) {
                    Engine::Log::Warning("[Requirements] Dropped an element that is no object: " +
                                         element.Path());
                    continue;
                }
                try {
                    if (auto node = Core::Json::detail::ReadTagged<IRequirement>(element, false)) {
                        fresh.push_back(std::move(node));
                    } else {
                        Engine::Log::Warning("[Requirements] Dropped an element of no known type: " +
                                             element.Path());
                    }
                } catch (const std::exception& error) {
                    Engine::Log::Warning("[Requirements] Dropped an element that does not read: " +
                                         std::string(error.what()));
                }
            }
        }
        list = std::move(fresh);
    }

    // A list that may be absent (logic nodes): absent writes as null and stays absent when
    // the key is missing; null reads as an empty list.
    void WriteJson(Core::Json::JsonWriter& writer, const std::optional<RequirementList>& list) const {
        if (list) {
            WriteJson(writer, *list);
        } else {
            writer.Null();
        }
    }
    void ReadJson(const Core::Json::JsonReader& reader, std::optional<RequirementList>& list) const {
        RequirementList fresh;
        ReadJson(reader, fresh);
        list = std::move(fresh);
    }
};

}  // namespace Core::Interface::Requirements
