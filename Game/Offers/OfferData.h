#pragma once

#include <exception>
#include <memory>
#include <string>

#include "Core/Json/JsonPolymorphicBase.h"
#include "Engine/Log/Log.h"
#include "Game/Offers/JsonConverterOfferPart.h"

namespace Game::Offers {

// The extra data an offer keeps in its run's record ("Data"), of a class registered by its
// "__type".
class OfferData : public virtual Core::Json::JsonPolymorphicBase {
public:
    template <class V>
    void Describe(V&) {}
};

// "Data" is stored in the player's profile by a feature that may be gone in a later version:
// data of an unknown class, or data that does not read, reads as none (logged) so the profile
// still loads.
class JsonConverterOfferData {
public:
    void WriteJson(Core::Json::JsonWriter& writer, const std::shared_ptr<OfferData>& member) const {
        JsonConverterOfferPart<OfferData>().WriteJson(writer, member);
    }
    void ReadJson(const Core::Json::JsonReader& reader, std::shared_ptr<OfferData>& member) const {
        member = nullptr;
        if (reader.IsNull()) return;
        try {
            member = ReadOfferPart<OfferData>(reader);
        } catch (const std::exception& error) {
            Engine::Log::Warning(std::string("[Offer] A record's data does not read: ") + error.what());
            return;
        }
        if (!member) Engine::Log::Warning("[Offer] A record's data is of no known class: " + reader.Path());
    }
};

}  // namespace Game::Offers
