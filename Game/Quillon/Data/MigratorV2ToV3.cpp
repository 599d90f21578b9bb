/*
 * Rewrites a version 2 level document in place as version 3. The flag "IsEarlyWin" turns into an
 * "EarlyWinRule" object, coin spawners leave the external mechanics, and the version number is set
 * after both steps.
 */
#include "Game/Quillon/Data/MigratorV2ToV3.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "Core/Json/JsonConverters.h"
#include "Core/Json/JsonPolymorph.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Model/EarlyWinRule.h"

namespace Game::Quillon {

namespace {

// The polymorphic converter is given per member, so the rule needs a holder to be written with its
// type name.
struct RuleHolder {
    std::shared_ptr<Game::Interface::Quillon::IEarlyWinRule> Rule = std::make_shared<EarlyWinRule>();
    template <class V>
    void Describe(V& v) {
        v("Rule", Rule, Core::Json::Polymorph);
    }
};

// The rule as the polymorphic writer gives it: {"__type": "EarlyWinRule"}.
nlohmann::ordered_json EarlyWinRuleObject() {
    QuillonJsonTypes::Register();
    nlohmann::ordered_json tree = Core::Json::Json::Deserialize(Core::Json::Json::Serialize(RuleHolder{}));
    return tree["Rule"];
}

}  // namespace

void MigratorV2ToV3::Migrate(nlohmann::ordered_json& document) const {
    Assert(document.is_object(), "The level document is not an object");
    auto dataIt = document.find("Data");
    Assert(dataIt != document.end() && dataIt->is_object(),
           "The level document has no object under \"Data\"");
    nlohmann::ordered_json& data = *dataIt;

    auto earlyWin = data.find("IsEarlyWin");
    if (earlyWin != data.end()) {
        Assert(earlyWin->is_boolean(), "\"IsEarlyWin\" is not a boolean");
        // ordered_json keeps its members in a vector, so this insertion can invalidate earlyWin;
        // the erase below therefore goes by key. A false flag is dropped without adding a rule.
        if (earlyWin->get<bool>()) data["EarlyWinRule"] = EarlyWinRuleObject();
        data.erase("IsEarlyWin");
    }

    auto mechanics = data.find("ExternalMechanics");
    if (mechanics != data.end() && mechanics->is_array()) {
        nlohmann::ordered_json kept = nlohmann::ordered_json::array();
        for (auto& entry : *mechanics) {
            Assert(entry.is_object(), "An \"ExternalMechanics\" entry is not an object");
            auto type = entry.find("__type");
            // An entry without a string "__type" counts as no coin spawner and is kept, in its old
            // order.
            const bool coinSpawner = type != entry.end() && type->is_string() &&
                                     type->get_ref<const std::string&>() == "CoinSpawnerData";
            if (!coinSpawner) kept.push_back(std::move(entry));
        }
        *mechanics = std::move(kept);
    }

    // Adding a missing "Version" can move the document's members, so data must not be used after
    // this.
    document["Version"] = To().Version();
}

}  // namespace Game::Quillon
