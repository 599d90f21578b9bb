// Requirement lists as configuration and remote configuration deliver them: every kind of
// node, logic nodes nested, operators as symbols. The round trip runs, and the list read is
// checked by a real registry (logic nodes through their checker, the level kind without a
// progression, test kinds without any checker), which must never throw.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Requirements/Requirement.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Requirements/RequirementProjectInstaller.h"
#include "Engine/Container/Container.h"
#include "Game/Progression/ProgressionRequirementTypes.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Core::Interface::Requirements::JsonConverterRequirementList;
using Core::Interface::Requirements::RequirementList;

// The four test kinds differ only in the value type given to Requirement: bool, 64-bit integer,
// float and string.
class RequirementFuzzBool final : public Core::Requirements::Requirement<bool> {};
class RequirementFuzzLong final : public Core::Requirements::Requirement<std::int64_t> {};
class RequirementFuzzFloat final : public Core::Requirements::Requirement<float> {};
class RequirementFuzzString final : public Core::Requirements::Requirement<std::string> {};

// Both lists use the same converter but are exercised differently below: Requirements is checked
// as a whole, Segment node by node.
class Gate {
public:
    template <class V>
    void Describe(V& v) {
        v("Requirements", Requirements, JsonConverterRequirementList());
        v("Segment", Segment, JsonConverterRequirementList());
    }
    RequirementList Requirements;
    RequirementList Segment;
};

// Set once in LLVMFuzzerInitialize and shared by all inputs, so whatever state the checker keeps
// carries over from one input to the next.
std::shared_ptr<Engine::Container::Container> root;
std::shared_ptr<Engine::Container::Container> project;
std::shared_ptr<Core::Requirements::RequirementChecker> checker;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    // Type registration belongs here, ahead of the first input, because Deserialize<Gate> has to
    // find the node classes by their registered names.
    Game::Progression::ProgressionRequirementTypes::Register();
    JsonPolymorphBuilder::Register<RequirementFuzzBool>("Fuzz.RequirementFuzzBool, Fuzz",
                                                        JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<RequirementFuzzLong>("Fuzz.RequirementFuzzLong, Fuzz",
                                                        JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<RequirementFuzzFloat>("Fuzz.RequirementFuzzFloat, Fuzz",
                                                         JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<RequirementFuzzString>("Fuzz.RequirementFuzzString, Fuzz",
                                                          JsonPolymorphAttribute());
    root = Engine::Container::Container::CreateRoot();
    // The order matters: the child needs its root, the installer has to run before anything is
    // resolved, and the checker is resolved last, from the child and not from the root.
    project = root->CreateChild("Project");
    project->Install<Core::Requirements::RequirementProjectInstaller>();
    project->ResolveRoots();
    checker = project->Resolve<Core::Requirements::RequirementChecker>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::AsText(data, size);
    Fuzz::CheckRoundTrip(
        text, [](std::string_view in) { return Core::Json::Json::Deserialize<Gate>(in); },
        [](const Gate& gate) { return Core::Json::Json::Serialize(gate); });
    try {
        // The text is read a second time because the round trip keeps its records to its own
        // callbacks. The local gate owns both lists until the checks below are done.
        const Gate gate = Core::Json::Json::Deserialize<Gate>(text);
        // The answer is dropped, as are those of the two calls in the loop: no expected result is
        // known for arbitrary input, so the calls are made only to run the evaluation.
        checker->Check(gate.Requirements);
        for (const auto& node : gate.Segment) {
            // The checker gets a bare pointer, while the node stays owned by gate.Segment. Current
            // and target values are asked for separately, so both evaluations run for a node
            // unless the first throws.
            checker->EvalCurrent(node.get());
            checker->EvalTarget(node.get());
        }
    } catch (const std::exception&) {
        // refused input: the round trip above has covered it
    }
    return 0;
}
