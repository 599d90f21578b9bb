#pragma once

#include <memory>

#include "Core/Json/JsonDescribe.h"

namespace Core::Json {

// One member declared as shared_ptr<T>, written as an object whose first member "__type"
// is the registered key of the object's class ({"__type":"TimeRule","Hours":24}); a class
// without a key gets no tag. Reading creates the class of the key, or T when there is no
// known key (an abstract T then fails); the result must be a T. A JSON null leaves the
// member as it is; a token that is no object fails. The member's current object is never
// reused.
class JsonConverterPolymorphic {
public:
    template <class T>
    void WriteJson(JsonWriter& writer, const std::shared_ptr<T>& member) const {
        if (!member) {
            writer.Null();
            return;
        }
        detail::WriteTagged(writer, *member);
    }

    template <class T>
    void ReadJson(const JsonReader& reader, std::shared_ptr<T>& member) const {
        if (reader.IsNull()) return;
        if (!reader.IsObject()) detail::FailNotAnObject(reader);
        member = detail::ReadTagged<T>(reader, true);
    }
};

}  // namespace Core::Json
