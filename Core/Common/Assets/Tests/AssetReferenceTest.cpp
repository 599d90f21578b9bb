/*
 * Checks that asset references behave as plain values identified by a GUID, and that loading
 * through them into an image releases what it replaces. The first group compares, hashes,
 * serializes and snapshots references without loading anything; a distinction that runs through it
 * is between a missing GUID and an empty one. The second group uses a fixture with real files and
 * a sprite loader, steps the loop until each load completes, and counts live loads to find leaks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "AssetTestSupport.h"
#include "Core/Common/AssetReferences/AssetReference.h"
#include "Core/Common/AssetReferences/AssetReferenceHolder.h"
#include "Core/Common/AssetReferences/JsonConverterAssetReference.h"
#include "Core/Common/AssetReferences/JsonConverterAssetReferenceList.h"
#include "Core/Common/Assets/AssetReferenceAtlasedSprite.h"
#include "Core/Common/Assets/AssetReferenceExtensions.h"
#include "Core/Common/Assets/HandlerContainer.h"
#include "Core/Common/Assets/JsonConverterAssetReferenceAtlasedSprite.h"
#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonException.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Image.h"

using namespace Core::Common;

namespace CommonTests {

// An asset type with no content; it exists so that a second kind of reference differs from the
// scene-object one.
struct Item {};

// Naming the converter type here lets the serializer handle the reference inside lists, optionals
// and map keys without a converter being passed for each field.
class ItemReference final : public AssetReference<Item> {
public:
    using JsonConverterType = JsonConverterAssetReference<ItemReference>;
    using AssetReference::AssetReference;
};

// The reference is assigned in the body because it is a member of the base class, and a
// constructor's initializer list cannot name a base's members.
struct ItemConfig : AssetReferenceHolder<ItemReference> {
    explicit ItemConfig(std::string guid) { _reference = ItemReference(std::move(guid)); }
};

// Puts references in each position the converters have to handle: plain, optional, list element,
// map key, untyped, with a sprite name, and an untyped list.
struct Config {
    // The order of these calls is the order of the fields in the written JSON, and the expected
    // texts below depend on it. The last three fields pass their converter explicitly; the first
    // four leave it to the field's type.
    template <class V>
    void Describe(V& v) {
        v("View", View);
        v("Optional", Optional);
        v("Items", Items);
        v("ByItem", ByItem);
        v("Icon", Icon, JsonConverterAssetReference<>());
        v("Sprite", Sprite, JsonConverterAssetReferenceAtlasedSprite());
        v("Views", Views, JsonConverterAssetReferenceList());
    }
    TemplateReference View;
    std::optional<TemplateReference> Optional;
    std::vector<ItemReference> Items;
    std::unordered_map<ItemReference, int> ByItem;
    AssetReferenceBase Icon;
    AssetReferenceAtlasedSprite Sprite;
    std::vector<AssetReferenceBase> Views;
};

namespace {

// 32 hexadecimal digits, a form that RuntimeKeyIsValid accepts. Tests that do not need a
// well-formed GUID use short texts such as "b".
const std::string GuidA = "0123456789abcdef0123456789abcdef";

TEST(AssetReferenceTest, EqualGuidsAreEqualHashAlikeAndFindOneDictionaryEntry) {
    TemplateReference first(GuidA);
    TemplateReference second(GuidA);
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first != second);
    EXPECT_TRUE(first.Equals(second));
    EXPECT_EQ(first.GetHashCode(), second.GetHashCode());
    EXPECT_EQ(std::hash<TemplateReference>{}(first), std::hash<TemplateReference>{}(second));

    std::unordered_map<TemplateReference, int> views;
    views[first] = 1;
    // Finds the entry made through the other object and raises it from 1 to 2. If equal references
    // hashed differently, the map could end up with two entries of 1.
    views[second] += 1;
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views.at(TemplateReference(GuidA)), 2);

    // The base typed reference of the same asset type counts as the same reference.
    EXPECT_TRUE(AssetReference<Engine::Scene::GameObject>(GuidA).Equals(first));
    // Another asset type with the same GUID does not, nor does the untyped reference.
    EXPECT_FALSE(first.Equals(ItemReference(GuidA)));
    // The asset type is part of the identity, so an equal GUID alone is not enough.
    EXPECT_FALSE(first.Equals(AssetReferenceBase(GuidA)));
    EXPECT_FALSE(first.Equals(nullptr));
    // GUIDs are compared case-sensitively.
    EXPECT_TRUE(TemplateReference("A") != TemplateReference("a"));
}

// A default reference holds no GUID at all, while one built from "" holds an empty GUID. The two
// must stay apart, since JSON writes the former as null.
TEST(AssetReferenceTest, MissingReferencesAreEqualButNotToTheEmptyGuid) {
    TemplateReference missing;
    TemplateReference alsoMissing;
    TemplateReference empty("");
    EXPECT_TRUE(missing == alsoMissing);
    EXPECT_FALSE(missing == empty);
    EXPECT_TRUE(missing != empty);
    // A missing reference has no text to hash and gives the fixed value 0, so missing references
    // also work as map keys.
    EXPECT_EQ(missing.GetHashCode(), 0u);
    EXPECT_EQ(empty.ToString(), "");
    EXPECT_EQ(TemplateReference(GuidA).ToString(), GuidA);
}

// Two checks of different strictness: IsReferenceValid rejects null, missing and blank keys, while
// RuntimeKeyIsValid also requires the form of a GUID. An address such as "UI/Window" passes the
// first and fails the second.
TEST(AssetReferenceTest, ValidityFollowsTheRuntimeKey) {
    EXPECT_FALSE(AssetReferenceExtensions::IsReferenceValid(nullptr));
    EXPECT_FALSE(AssetReferenceExtensions::IsReferenceValid(TemplateReference()));
    EXPECT_FALSE(AssetReferenceExtensions::IsReferenceValid(TemplateReference("")));
    // Whitespace counts as blank, so a check for an empty string would not be enough.
    EXPECT_FALSE(AssetReferenceExtensions::IsReferenceValid(TemplateReference(" \t")));
    EXPECT_TRUE(AssetReferenceExtensions::IsReferenceValid(TemplateReference(GuidA)));
    EXPECT_TRUE(TemplateReference(GuidA).RuntimeKeyIsValid());
    // Not a well-formed GUID, still a key the asset system may resolve.
    TemplateReference address("UI/Window");
    EXPECT_FALSE(address.RuntimeKeyIsValid());
    EXPECT_TRUE(AssetReferenceExtensions::IsReferenceValid(address));
    // The sprite name extends the runtime key.
    EXPECT_EQ(AssetReferenceAtlasedSprite(GuidA, "Star").RuntimeKey(), GuidA + "[Star]");
}

// Writes each kind of field, compares the exact text, then reads that text back and compares
// values, so a mistake made alike in both directions is still caught by the text.
TEST(AssetReferenceTest, TypedReferencesAreBareGuidStringsInJson) {
    Config config;
    config.View = TemplateReference(GuidA);
    config.Optional = TemplateReference("b");
    config.Items = {ItemReference("i1"), ItemReference("i2")};
    config.ByItem[ItemReference("i1")] = 3;
    config.Icon = AssetReferenceBase("icon");
    config.Sprite = AssetReferenceAtlasedSprite("atlas", "Star");
    config.Views = {AssetReferenceBase("v1"), AssetReferenceBase("v2")};
    const std::string text = Core::Json::Json::Serialize(config);
    // A reference appears as a bare string even as a map key, and the sprite reference joins its
    // GUID and sprite name with a colon: "atlas:Star".
    EXPECT_EQ(text,
              "{\"View\":\"" + GuidA +
                  "\",\"Optional\":\"b\",\"Items\":[\"i1\",\"i2\"],\"ByItem\":{\"i1\":3},\"Icon\":\"icon\","
                  "\"Sprite\":\"atlas:Star\",\"Views\":[\"v1\",\"v2\"]}");
    // The converter also applies when the reference is the whole document and not a field.
    EXPECT_EQ(Core::Json::Json::Serialize(TemplateReference(GuidA)), "\"" + GuidA + "\"");

    auto copy = Core::Json::Json::Deserialize<Config>(text);
    EXPECT_TRUE(copy.View == config.View);
    ASSERT_TRUE(copy.Optional.has_value());
    EXPECT_TRUE(*copy.Optional == TemplateReference("b"));
    ASSERT_EQ(copy.Items.size(), 2u);
    EXPECT_TRUE(copy.Items[1] == ItemReference("i2"));
    EXPECT_EQ(copy.ByItem.at(ItemReference("i1")), 3);
    EXPECT_EQ(copy.Icon.AssetGUID(), "icon");
    // Reading splits "atlas:Star" at the colon into its two parts again.
    EXPECT_EQ(copy.Sprite.AssetGUID(), "atlas");
    EXPECT_EQ(copy.Sprite.SubObjectName(), "Star");
    ASSERT_EQ(copy.Views.size(), 2u);
    EXPECT_EQ(copy.Views[1].AssetGUID(), "v2");
}

TEST(AssetReferenceTest, JsonNullReadsAsAMissingReference) {
    auto config = Core::Json::Json::Deserialize<Config>(
        R"({"View":null,"Optional":null,"Items":[null,"x"],"Views":null})");
    EXPECT_FALSE(config.View.HasGuid());
    EXPECT_FALSE(config.Optional.has_value());
    // A null element stays in the list as a missing reference, so the positions of the later
    // elements do not shift.
    ASSERT_EQ(config.Items.size(), 2u);
    EXPECT_TRUE(config.Items[0] == ItemReference());
    EXPECT_TRUE(config.Views.empty());

    // Under the shared settings a null never overwrites; the list converter replaces.
    config.View = TemplateReference("kept");
    config.Views = {AssetReferenceBase("old")};
    Core::Json::Json::PopulateObject(R"({"View":null,"Views":null})", config);
    // The two fields differ on purpose: null leaves the single reference as it was but empties the
    // list.
    EXPECT_TRUE(config.View == TemplateReference("kept"));
    EXPECT_TRUE(config.Views.empty());

    // A missing reference is a value holding no GUID: written as null, an empty optional
    // is left out.
    EXPECT_EQ(Core::Json::Json::Serialize(Config{}),
              "{\"View\":null,\"Items\":[],\"ByItem\":{},\"Icon\":null,\"Sprite\":null,\"Views\":[]}");
}

// The text must split at the colon into exactly two parts: "atlas:Star:Big" has three, and the
// other two inputs have no colon. Each logs one error and throws nothing.
TEST(AssetReferenceTest, AnAtlasedSpriteTextOfOtherThanTwoPartsIsTheErrorCase) {
    Engine::Log::LogCapture log;
    JsonConverterAssetReferenceAtlasedSprite converter;
    for (const char* text : {"atlas:Star:Big", "atlas", ""}) {
        SCOPED_TRACE(text);
        auto reference = converter.Deserialize(text);
        // The fallback is a reference with an empty GUID, not a missing one, so HasGuid is true
        // although the reference leads nowhere.
        EXPECT_TRUE(reference.HasGuid());
        EXPECT_EQ(reference.AssetGUID(), "");
        EXPECT_FALSE(reference.SubObjectName().has_value());
    }
    EXPECT_EQ(log.Count("Error during parsing AssetReferenceAtlasedSprite"), 3);
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error).size(), 3u);
}

// The number 12 where a GUID string belongs must throw, unlike null, which is accepted. The
// message is searched and not compared whole, so text around it does not matter.
TEST(AssetReferenceTest, ANonStringTokenFailsWithTheConverterMessage) {
    try {
        Core::Json::Json::Deserialize<Config>(R"({"View":12})");
        // Reached when nothing was thrown; without it the test would pass silently in that case.
        FAIL() << "expected a JsonException";
    } catch (const Core::Json::JsonException& error) {
        EXPECT_NE(std::string(error.what()).find("Error parsing"), std::string::npos) << error.what();
    }
}

TEST(AssetReferenceTest, TheSnapshotHoldsOnlyTheGuid) {
    SnapshotEntries entries;
    TemplateReference(GuidA).GetObjectData(entries);
    // Exactly one entry, so anything else added to the snapshot fails here.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.at("_guid"), GuidA);
    EXPECT_TRUE(TemplateReference(entries) == TemplateReference(GuidA));

    SnapshotEntries missing;
    TemplateReference().GetObjectData(missing);
    // A missing reference must survive the round trip as missing and must not turn into the empty
    // GUID, which would compare unequal.
    EXPECT_TRUE(TemplateReference(missing) == TemplateReference());
}

TEST(AssetReferenceTest, AHolderHandsOutItsReference) {
    ItemConfig config(GuidA);
    // The holder converts implicitly to its typed reference, so it can be passed where a reference
    // is expected.
    const ItemReference& reference = config;
    EXPECT_TRUE(reference == ItemReference(GuidA));
    // Code that does not know the reference type can reach the same GUID through the untyped
    // holder.
    const AssetReferenceHolder<>& holder = config;
    EXPECT_EQ(holder.ReferenceBase().AssetGUID(), GuidA);
}

class SpriteLoadTest : public AssetTest {
protected:
    SpriteLoadTest() {
        // Ignores the file's bytes and names the sprite after its address, so a test can tell from
        // the image's sprite name which asset arrived.
        Engine::Assets::AssetSystem::Instance().RegisterLoader(
            "sprite", [](const std::vector<std::uint8_t>&, const Engine::Assets::ResourceLocation& location) {
                return Engine::Render::Sprite::Create(nullptr, 100.f, location.address);
            });
        // Each file gets a GUID, an address and a kind; the tests load by the GUID and then see
        // the address as the sprite's name.
        AddFile("aaaa", "Icons/Coin", "sprite");
        AddFile("bbbb", "Icons/Gem", "sprite");
        // The image needs a live scene object, because the tests destroy that object to end the
        // loads tied to it.
        auto object = Engine::Scene::GameObject::CreateUI("Icon");
        image = object->AddComponent<Engine::UI::Image>();
    }

    std::shared_ptr<Engine::UI::Image> image;
};

TEST_F(SpriteLoadTest, ASecondLoadIntoTheSameImageReleasesTheFirst) {
    auto& assets = Engine::Assets::AssetSystem::Instance();
    // A scene-object reference serves here although the asset is a sprite: the load goes by the
    // GUID and the image decides what is wanted.
    auto first = AssetReferenceExtensions::LoadAsset(image, TemplateReference("aaaa"));
    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted(); }));
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(image->GetSprite()->Name(), "Icons/Coin");
    EXPECT_EQ(assets.LiveLoads(), 1u);

    auto second = AssetReferenceExtensions::LoadAsset(image, TemplateReference("bbbb"));
    ASSERT_TRUE(StepUntil([&] { return second.IsCompleted(); }));
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(image->GetSprite()->Name(), "Icons/Gem");
    // The count stays at 1 after two loads, so replacing the sprite released the first load and
    // did not keep both until the image goes.
    EXPECT_EQ(assets.LiveLoads(), 1u);  // only the second
    // The second load used the container already on the object; a container per load would pile up
    // on an image that changes often.
    EXPECT_EQ(image->GetComponents<HandlerContainer>().size(), 1u);

    Engine::Scene::Destroy(image->GetGameObject());
    // The count is read after a loop step and not straight after Destroy.
    loop.Step();
    EXPECT_EQ(assets.LiveLoads(), 0u);
}

TEST_F(SpriteLoadTest, AFailedLoadKeepsTheOldSpriteAndLeavesNothingCached) {
    auto& assets = Engine::Assets::AssetSystem::Instance();
    auto first = AssetReferenceExtensions::LoadAsset(image, TemplateReference("aaaa"));
    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted(); }));
    // A catalog entry whose file is gone.
    locator->Add({"cccc", "Icons/Lost", "sprite", (folder / "lost").string(), std::nullopt});
    // The catalog knows this key, so the failure comes from reading the file and not from finding
    // the location.
    auto failed = AssetReferenceExtensions::LoadAsset(image, TemplateReference("cccc"));
    ASSERT_TRUE(StepUntil([&] { return failed.IsCompleted(); }));
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    // The old sprite and its load must outlive the failed attempt. The one live load is still the
    // first, so the failed one holds nothing.
    EXPECT_EQ(image->GetSprite()->Name(), "Icons/Coin");
    EXPECT_EQ(assets.LiveLoads(), 1u);

    // The key loads again once the file is there.
    std::ofstream(folder / "lost") << "x";
    // Had the failed load stayed cached, this call would get the same error again. The temporary
    // stream is closed at the end of its own statement, so the file is complete before this load
    // starts.
    auto retried = AssetReferenceExtensions::LoadAsset(image, TemplateReference("cccc"));
    ASSERT_TRUE(StepUntil([&] { return retried.IsCompleted(); }));
    EXPECT_TRUE(retried.IsCompletedSuccessfully());
    EXPECT_EQ(image->GetSprite()->Name(), "Icons/Lost");
}

// The object is destroyed right after the load starts. The load must still complete, and without
// an error, so code waiting on it is not stuck or made to handle an exception.
TEST_F(SpriteLoadTest, ATargetDestroyedDuringTheLoadGetsNothingAndTheLoadIsReleased) {
    auto& assets = Engine::Assets::AssetSystem::Instance();
    auto load = AssetReferenceExtensions::LoadAsset(image, TemplateReference("aaaa"));
    Engine::Scene::Destroy(image->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    // The fixture's shared pointer keeps the component in memory after its object is destroyed, so
    // it can still be asked for its sprite.
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_EQ(assets.LiveLoads(), 0u);
}

// A key counts as existing for the kind it was added with: "aaaa" is found as a sprite and not as
// a template. Without a kind, an unknown GUID and a missing reference are still reported as
// absent.
TEST_F(SpriteLoadTest, ExistenceAsksTheLocatorsForTheKind) {
    EXPECT_TRUE(AssetReferenceExtensions::IsReferenceExist(TemplateReference("aaaa"), "sprite"));
    EXPECT_FALSE(AssetReferenceExtensions::IsReferenceExist(TemplateReference("aaaa"), "template"));
    EXPECT_FALSE(AssetReferenceExtensions::IsReferenceExist(TemplateReference("zzzz")));
    EXPECT_FALSE(AssetReferenceExtensions::IsReferenceExist(TemplateReference()));
}

}  // namespace
}  // namespace CommonTests
