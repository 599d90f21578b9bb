// The offer profile as the profile loader reads it: every run of every offer with its
// reference and its polymorphic "Data", whose unknown or unreadable classes read as none.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Offers/OfferData.h"
#include "Game/Offers/OfferProfile.h"
#include "Game/Offers/OffersInstaller.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Game::Offers::OfferProfile;

// A data class of a feature, so that a known "__type" is read too.
class StampData final : public Game::Offers::OfferData {
public:
    std::int64_t Stamp = 0;
    template <class V>
    void Describe(V& v) {
        v("Stamp", Stamp);
    }
};

OfferProfile Read(std::string_view text) {
    return Core::Json::Json::Deserialize<OfferProfile>(text);
}

std::string Write(const OfferProfile& profile) {
    return Core::Json::Json::Serialize(profile);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    Game::Offers::OffersInstaller::RegisterTypes();
    Core::Json::JsonPolymorphBuilder::Register<StampData>("Fuzz.StampData, Fuzz",
                                                          Core::Json::JsonPolymorphAttribute());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = Fuzz::WithoutByteOrderMark(Fuzz::AsText(data, size));
    Fuzz::CheckRoundTrip(input, Read, Write);
    return 0;
}
