#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Apps/DevServer/Server/DataStore.h"
#include "Apps/DevServer/Server/Exchange.h"

namespace Apps::DevServer {

// The level server of the level tools: groups of named levels, a folder per group and a file
// per level under "levels/" of the data folder. Ids go into the names percent-encoded (only
// letters, digits, "-" and "_" stay), so no id can name a path outside its folder. Every
// successful change answers the catalogue; a refusal answers the error document.
//
// The saga's reserved level ("saga_loop" of the group "balance") is there from the start with
// an empty list, as on the real level server: the editor's shell may not create it, and the
// saga editor only writes a level it could load. A stored saga is never replaced.
class LevelExchange {
public:
    static constexpr const char* SagaGroup = "balance";
    static constexpr const char* SagaLevel = "saga_loop";

    explicit LevelExchange(const DataStore& data);

    static std::string EncodeName(std::string_view id);
    static std::string DecodeName(std::string_view name);

    Reply Catalogue(const Call& call);
    Reply Load(const Call& call);
    // create, save, delete, copy, move, rename
    Reply PostLevel(const Call& call);
    // create, delete, rename
    Reply PostGroup(const Call& call);

private:
    nlohmann::ordered_json Catalogue() const;
    std::filesystem::path Group(const std::string& group) const;
    std::filesystem::path Level(const std::string& group, const std::string& level) const;
    void RequireGroup(const std::string& group) const;
    void RequireLevel(const std::string& group, const std::string& level) const;

    const DataStore& _data;
    mutable std::mutex _mutex;
};

}  // namespace Apps::DevServer
