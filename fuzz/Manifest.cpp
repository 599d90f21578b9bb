// The live-ops manifest as the client reads a server answer or the cached file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Json/Json.h"
#include "Core/Quorrel/Manifest.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Core::Quorrel::Manifest;

std::shared_ptr<Manifest> Read(std::string_view text) {
    auto manifest = Core::Json::Json::Deserialize<std::shared_ptr<Manifest>>(text);
    if (manifest) {
        // What the client asks of a fresh manifest before it keeps it.
        manifest->GetLoadableCampaigns();
        manifest->GetExtendedCampaigns();
        manifest->GetABTests();
        manifest->FindParameter("config");
        std::make_shared<Manifest>(*manifest)->Validate(manifest);
    }
    return manifest;
}

std::string Write(const std::shared_ptr<Manifest>& manifest) {
    return Core::Json::Json::Serialize(manifest);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::CheckRoundTrip(Fuzz::AsText(data, size), Read, Write);
    return 0;
}
