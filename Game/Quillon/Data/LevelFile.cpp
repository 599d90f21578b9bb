#include "Game/Quillon/Data/LevelFile.h"

#include <stdexcept>
#include <typeinfo>

#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Data/QuillonLevelFormat.h"

namespace Game::Quillon {

LevelDocument LevelFile::Read(std::string_view text) {
    QuillonJsonTypes::Register();
    const auto& migrations = QuillonLevelFormat::Migrations();
    const std::string current = migrations.Migrate(text);
    LevelDocument document;
    Core::Json::Json::PopulateObject(current, document);
    // What passed the migration is read as the current format, also a document without
    // "Version", which the migration passes unchanged: it is written back as that version,
    // not as a version 0 that no migration reads.
    document.Version = migrations.DefaultVersion().Version();
    // A rule object of no registered class reads as the bare interface, which would count
    // as an early-win rule: such a document cannot be played as it was written.
    const auto& data = document.Data();
    const auto rule = data ? data->CustomWinRule : nullptr;
    if (rule) {
        const auto& value = *rule;
        if (Core::Json::JsonPolymorphBuilder::GetTarget(typeid(value)).empty())
            throw std::invalid_argument("[LevelConfig] \"EarlyWinRule\" names no early-win rule");
    }
    return document;
}

std::string LevelFile::Write(const LevelDocument& document) {
    QuillonJsonTypes::Register();
    return Core::Json::Json::Serialize(document);
}

}  // namespace Game::Quillon
