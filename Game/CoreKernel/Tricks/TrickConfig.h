#pragma once

#include <memory>
#include <string>

#include "Core/Json/JsonConverters.h"
#include "Core/Json/JsonDescribe.h"
#include "Game/CoreKernel/Tricks/TrickConfigData.h"

namespace Game::CoreKernel::Tricks {

// One trick's configuration asset: its name (the shop source is "buy_trick_" + the name in
// lower case) and its trick data.
class TrickConfig {
public:
    TrickConfig() = default;
    TrickConfig(std::string name, std::shared_ptr<TrickConfigData> data)
        : _name(std::move(name)), _data(std::move(data)) {}

    const std::string& Name() const { return _name; }
    const std::shared_ptr<TrickConfigData>& Data() const { return _data; }

    template <class V>
    void Describe(V& v) {
        v("Name", _name);
        v("_data", _data, Core::Json::Polymorph);
    }

private:
    std::string _name;
    std::shared_ptr<TrickConfigData> _data;
};

}  // namespace Game::CoreKernel::Tricks
