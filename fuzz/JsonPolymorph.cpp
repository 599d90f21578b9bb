// The JSON facade reading registered polymorphic classes: "__type" keys in members, lists
// and dictionaries, "$type" names on a declared base, at the root and nested.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Core/Json/JsonConverters.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace Core::Json;

// The declared type of every rule member below. It cannot be created itself, so the reader needs a
// registered class name to fill such a member.
class IRule : public virtual JsonPolymorphicBase {
public:
    virtual int Value() const = 0;
};

// Also the base of `SpecialGiftRule`, so it is read both as a class of its own and as part of a
// derived one.
class GiftRule : public IRule {
public:
    template <class V>
    void Describe(V& v) {
        v("Limit", Limit);
        v("Tags", Tags);
    }
    int Value() const override { return Limit; }
    int Limit = 0;
    std::vector<std::string> Tags;
};

// Derived from a marked class; named by "$type" only.
class SpecialGiftRule : public GiftRule {
public:
    template <class V>
    void Describe(V& v) {
        // `Describe` is a template and cannot be virtual, so the base members have to be described
        // by an explicit call. Without it `Limit` and `Tags` would be neither read nor written.
        GiftRule::Describe(v);
        v("Bonus", Bonus);
    }
    std::int64_t Bonus = 7;
};

// Holds rules itself: documents nest as deep as the reader lets them.
class ComboRule final : public IRule {
public:
    template <class V>
    void Describe(V& v) {
        v("Inner", Inner, Polymorph);
        v("Weight", Weight);
    }
    // Follows the chain to its end: a combo holding a combo holding a gift rule with `Limit` 5
    // answers 5. An empty `Inner` gives 0, and `Weight` plays no part.
    int Value() const override { return Inner ? Inner->Value() : 0; }
    std::shared_ptr<IRule> Inner;
    double Weight = 1;
};

// A failed read of this class is dropped with a log line.
class FragileRule final : public IRule {
public:
    template <class V>
    void Describe(V& v) {
        v("Level", Level);
    }
    int Value() const override { return Level; }
    // Holds 0 to 255, so a number such as 300 does not fit.
    std::uint8_t Level = 0;
};

// Can be created itself, unlike `IRule`, so an offer is possible without naming a derived class.
class Offer : public JsonPolymorphicBase {
public:
    template <class V>
    void Describe(V& v) {
        v("Price", Price);
    }
    int Price = 0;
};

class GiftOffer : public Offer {
public:
    template <class V>
    void Describe(V& v) {
        Offer::Describe(v);
        v("Gift", Gift);
        v("Rule", Rule, Polymorph);
    }
    // Keeps a missing gift apart from one that is an empty text.
    std::optional<std::string> Gift;
    std::shared_ptr<IRule> Rule;
};

// Brings the ways of reading a polymorphic value together in one document, so a single input can
// mix them and nest one in another.
class RuleBook {
public:
    template <class V>
    void Describe(V& v) {
        v("Rule", Rule, Polymorph);
        // `Rules` and `Listed` have the same type but go through different code: the `Polymorph`
        // marker here, an explicit list converter on the next line.
        v("Rules", Rules, Polymorph);
        v("Listed", Listed, JsonConverterPolymorphicList());
        v("ByName", ByName, JsonConverterPolymorphicDictionary());
        // The key "Offer" fills the member `Held`. No converter is given for the offers, so a
        // derived class is reached through "$type" on the declared base.
        v("Offer", Held);
        v("Offers", Offers);
    }
    std::shared_ptr<IRule> Rule;
    std::vector<std::shared_ptr<IRule>> Rules;
    std::vector<std::shared_ptr<IRule>> Listed;
    std::map<std::string, std::shared_ptr<IRule>> ByName;
    std::shared_ptr<Offer> Held;
    std::vector<std::shared_ptr<Offer>> Offers;
};

// Has to run before the first read. The text is the name that "$type" uses; classes given a
// `JsonPolymorphAttribute` are the marked ones, and the others go without it.
void Register() {
    JsonPolymorphBuilder::Register<GiftRule>("Fuzz.Rules.GiftRule, Fuzz.Rules", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<SpecialGiftRule>("Fuzz.Rules.SpecialGiftRule, Fuzz.Rules");
    JsonPolymorphBuilder::Register<ComboRule>("Fuzz.Rules.ComboRule, Fuzz.Rules", JsonPolymorphAttribute());
    // The extra attribute is what lets a failed read of this class be dropped instead of refusing
    // the document.
    JsonPolymorphBuilder::Register<FragileRule>("Fuzz.Rules.FragileRule, Fuzz.Rules",
                                                JsonPolymorphAttribute(), JsonErrorIgnoreAttribute());
    JsonPolymorphBuilder::Register<Offer>("Fuzz.Offers.Offer, Fuzz.Offers");
    JsonPolymorphBuilder::Register<GiftOffer>("Fuzz.Offers.GiftOffer, Fuzz.Offers");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    Register();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::AsText(data, size);
    // The two round trips are independent: when the bytes are refused as a `RuleBook`, the call
    // simply returns and they are still tried as an offer.
    Fuzz::CheckRoundTrip(
        text, [](std::string_view in) { return Json::Deserialize<RuleBook>(in); },
        [](const RuleBook& book) { return Json::Serialize(book); });
    // A shared_ptr root honours "$type".
    Fuzz::CheckRoundTrip(
        text, [](std::string_view in) { return Json::Deserialize<std::shared_ptr<Offer>>(in); },
        [](const std::shared_ptr<Offer>& offer) { return Json::Serialize(offer); });
    return 0;
}
