/*
 * Checks how an offer record carries the data object of its run: that the data survives a
 * profile's trip through JSON as its own class, and that a model can reach the record and fill it
 * while being set up. The first test works on a bare profile and on hand-written JSON. The second
 * goes through a manager over an in-memory profile, where the setup hook stamps the record and the
 * profile is then searched by config reference. Both use the fixture's type registration.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Log/LogCapture.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferData.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferProfile.h"
#include "Game/Offers/OffersInstaller.h"

namespace {

using namespace Game::Offers;

class StampData : public OfferData {
public:
    std::int64_t Stamp = 0;
    template <class V>
    void Describe(V& v) {
        // The key serves both directions: 42 is written as "Stamp":42 and read back under the same
        // name.
        v("Stamp", Stamp);
    }
};

// Stores its data in a run that has none, as it is set up.
class StampingModel : public OfferModel {
public:
    void OnSetup() override {
        // Taken before any data is set, so a record attached only after the hook would leave this
        // null and fail the test.
        seen = Record();
        if (Record() && !Record()->Data()) Record()->SetData(std::make_shared<StampData>());
    }
    std::shared_ptr<OfferRecord> seen;
};

class StampingConfig : public OfferConfig {
public:
    std::string ModelType() const override { return "StampingModel"; }

protected:
    // Copying as StampingConfig keeps the ModelType override; a copy made as plain OfferConfig
    // would lose it.
    std::shared_ptr<OfferConfig> Clone() const override { return std::make_shared<StampingConfig>(*this); }
};

class OfferRecordTest : public ::testing::Test {
protected:
    OfferRecordTest() {
        // GoogleTest builds a new fixture for each test, so these registrations repeat within one
        // process.
        OffersInstaller::RegisterTypes();
        Core::Json::JsonPolymorphBuilder::Register<StampData>("Tests.StampData, Tests",
                                                              Core::Json::JsonPolymorphAttribute());
    }
    Engine::Log::LogCapture log;
};

TEST_F(OfferRecordTest, DataRoundTripsWithItsTypeMarksTheProfileDirtyAndAnUnknownTypeReadsAsNone) {
    OfferProfile profile;
    auto record = profile.Add("sale", OfferReference("guid-sale"));
    // Clears the flag after Add, so the dirty state checked below can only come from SetData.
    Core::Interface::Profile::ProfileRecord::Reset();
    auto data = std::make_shared<StampData>();
    data->Stamp = 42;
    record->SetData(data);
    EXPECT_TRUE(Core::Interface::Profile::ProfileRecord::Dirty());

    const std::string text = Core::Json::Json::Serialize(profile);
    EXPECT_NE(text.find(R"("Data":{"__type":"StampData","Stamp":42})"), std::string::npos) << text;
    auto read = Core::Json::Json::Deserialize<OfferProfile>(text);
    ASSERT_EQ(read.Records().size(), 1u);
    auto stamp = std::dynamic_pointer_cast<StampData>(read.Records()[0]->Data());
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->Stamp, 42);
    EXPECT_EQ(read.Records()[0]->Reference.Guid(), "guid-sale");

    // Three ways to end up without data: a class that isn't registered, a known class whose number
    // holds text, and no Data key at all. Each must cost only the data, never the record or its
    // OfferId.
    const char* kept[] = {
        R"({"Records":[{"__type":"OfferRecord","OfferId":"sale","Data":{"__type":"GoneData","Stamp":1}}]})",
        R"({"Records":[{"__type":"OfferRecord","OfferId":"sale","Data":{"__type":"StampData","Stamp":"not a number"}}]})",
        R"({"Records":[{"__type":"OfferRecord","OfferId":"sale","Status":300}]})",  // an older profile
    };
    for (const char* older : kept) {
        SCOPED_TRACE(older);
        auto profileRead = Core::Json::Json::Deserialize<OfferProfile>(older);
        ASSERT_EQ(profileRead.Records().size(), 1u) << "the record stays";
        EXPECT_EQ(profileRead.Records()[0]->OfferId, "sale");
        EXPECT_EQ(profileRead.Records()[0]->Data(), nullptr);
    }
    EXPECT_TRUE(log.Contains("[Offer] A record's data is of no known class"));
}

TEST_F(OfferRecordTest, TheSetupHookSeesTheRecordAndGetByReferenceGivesTheNewestRunOfThatConfig) {
    auto memory = std::make_shared<Core::Testing::MemoryProfile>();
    auto manager = std::make_shared<OfferManager>();
    manager->Set(memory, nullptr, {});
    manager->RegisterModelType("StampingModel", [] { return std::make_shared<StampingModel>(); });
    auto setup = manager->Setup();
    auto config = std::make_shared<StampingConfig>();
    config->SetReference(OfferReference("guid-pass"));
    auto other = std::make_shared<OfferConfig>();
    other->SetReference(OfferReference("guid-other"));

    // Both runs share one config reference, and pass_2 comes later, which makes it the newest run.
    for (const char* id : {"pass_1", "pass_2"}) {
        auto registered = manager->Register(id, config, nullptr);
        ASSERT_TRUE(registered.IsCompleted() && registered.Result());
    }
    // Registered last of all, so a lookup that ignored the reference and took the latest record
    // would return the wrong one.
    auto registered = manager->Register("other", other, nullptr);
    ASSERT_TRUE(registered.IsCompleted() && registered.Result());
    auto second = manager->TryGet<StampingModel>("pass_2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->seen, second->Record());
    EXPECT_NE(std::dynamic_pointer_cast<StampData>(second->Record()->Data()), nullptr);

    auto profile = memory->Get<OfferProfile>();
    EXPECT_EQ(profile->Get(OfferReference("guid-pass")), second->Record()) << "across registration ids";
    // The predicate narrows the search within the same reference, which reaches the older run.
    EXPECT_EQ(profile->Get(OfferReference("guid-pass"),
                           [](const OfferRecord& record) { return record.OfferId == "pass_1"; }),
              manager->TryGet("pass_1")->Record());
    EXPECT_EQ(profile->Get(OfferReference("guid-none")), nullptr);
}

}  // namespace
