/*
 * Supplies two small class families, rules and offers, and holders that keep them by shared
 * pointer, so that tests can save and load objects through a base class. Each class lists its
 * members in Describe, and RegisterTestTypes ties the concrete classes to their type names.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Core/Json/JsonConverters.h"
#include "Core/Json/JsonPolymorphBuilder.h"

// Small persisted classes shared by the tests of this module.
namespace Core::Json::Testing {

// Abstract, so a loader can't create an IRule itself and has to find a concrete class. Value lets
// a test check the loaded object without a cast.
class IRule : public virtual JsonPolymorphicBase {
public:
    virtual int Value() const = 0;
};

class GiftRule : public IRule {
public:
    GiftRule() = default;
    explicit GiftRule(int limit) : Limit(limit) {}
    template <class V>
    void Describe(V& v) {
        v("Limit", Limit);
    }
    int Value() const override { return Limit; }
    int Limit = 0;
};

// Derives from a marked class without being registered itself.
class SpecialGiftRule : public GiftRule {
public:
    template <class V>
    void Describe(V& v) {
        // The base goes first, so Limit is described before Bonus.
        GiftRule::Describe(v);
        v("Bonus", Bonus);
    }
    int Bonus = 7;
};

class TimeRule final : public IRule {
public:
    TimeRule() = default;
    explicit TimeRule(int hours) : Hours(hours) {}
    template <class V>
    void Describe(V& v) {
        v("Hours", Hours);
    }
    int Value() const override { return Hours; }
    int Hours = 0;
};

class Offer : public JsonPolymorphicBase {
public:
    template <class V>
    void Describe(V& v) {
        v("Price", Price);
    }
    int Price = 0;
};

// Not marked: no polymorph key, but "$type" can name it.
class GiftOffer : public Offer {
public:
    template <class V>
    void Describe(V& v) {
        Offer::Describe(v);
        v("Gift", Gift);
    }
    std::optional<std::string> Gift;
};

class RuleHolder {
public:
    template <class V>
    void Describe(V& v) {
        v("Rule", Rule, Polymorph);
    }
    std::shared_ptr<IRule> Rule;
};

class RuleList {
public:
    template <class V>
    void Describe(V& v) {
        v("Rules", Rules, Polymorph);
    }
    std::vector<std::shared_ptr<IRule>> Rules;
};

class OfferHolder {
public:
    template <class V>
    void Describe(V& v) {
        // Passes no Polymorph, unlike the two rule holders.
        v("Offer", Held);
    }
    std::shared_ptr<Offer> Held;
};

// GiftRule and TimeRule are registered with an attribute, the other three with a name only.
// SpecialGiftRule therefore has a name of its own but no attribute, although its base class has
// one.
inline void RegisterTestTypes() {
    JsonPolymorphBuilder::Register<GiftRule>("Tests.Rules.GiftRule, Tests.Rules", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TimeRule>("Tests.Rules.TimeRule, Tests.Rules", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<SpecialGiftRule>("Tests.Rules.SpecialGiftRule, Tests.Rules");
    JsonPolymorphBuilder::Register<Offer>("Shop.Offers.Offer, Shop.Offers");
    JsonPolymorphBuilder::Register<GiftOffer>("Shop.Offers.GiftOffer, Shop.Offers");
}

}  // namespace Core::Json::Testing
