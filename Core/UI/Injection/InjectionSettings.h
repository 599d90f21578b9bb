#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Json/JsonPolymorphConverter.h"
#include "Core/UI/Injection/InjectionData.h"

namespace Core::UI {

// The views a feature offers per context, as its visual config lists them under "Injections"
// (entries may be of classes derived from InjectionData).
class InjectionSettings {
public:
    InjectionSettings() = default;
    explicit InjectionSettings(std::vector<std::shared_ptr<InjectionData>> injections)
        : _injections(std::move(injections)) {}

    // The first entry of the context whose view is a valid reference; false for an empty
    // context or none found (data is then null).
    bool TryGet(const std::string& context, std::shared_ptr<IInjectionData>& data) const;
    const std::vector<std::shared_ptr<InjectionData>>& Injections() const { return _injections; }

    template <class V>
    void Describe(V& v) {
        v("Injections", _injections, Core::Json::Polymorph);
    }

private:
    std::vector<std::shared_ptr<InjectionData>> _injections;
};

}  // namespace Core::UI
