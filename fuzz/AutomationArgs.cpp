// The automation arguments ("Args.json" or the built-in "Args" text): a JSON object whose
// members become text parameters, then read through the environment's typed getters.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Core/Automation/AutomationEnvironment.h"
#include "Core/Automation/AutomationEnvironmentParameterizerJson.h"
#include "Core/Quorrel/Environment.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Core::Automation::AutomationEnvironment;
using Core::Automation::AutomationEnvironmentParameterizerJson;
using Parameters = AutomationEnvironmentParameterizerJson::Parameters;

// Runs the parameterizer without touching a file: the reader function handed to it ignores the
// name it is asked for and answers with the same text each time.
Parameters Gather(std::string text) {
    AutomationEnvironmentParameterizerJson parameterizer(
        [text = std::move(text)](std::string_view) -> std::optional<std::string> { return text; });
    return parameterizer.GetParameters();
}

// Values are written as JSON strings whatever they were in the input, so a parameter read from the
// number 1 comes out as "1". `dump` throws on text that is not valid UTF-8.
std::string Write(const Parameters& parameters) {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) document[key] = value;
    return document.dump();
}

// Used for failure reports only, in the form "a=1; b=x; ".
std::string Describe(const Parameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) text += key + "=" + value + "; ";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(Fuzz::AsText(data, size));
    const Parameters parameters = Gather(input);
    // With no parameters there is nothing to compare, so the input ends here.
    if (parameters.empty()) return 0;

    // Every parameter as text, written as an object of strings, reads back the same.
    const std::string written = Write(parameters);
    const Parameters again = Gather(written);
    if (again != parameters)
        Fuzz::Fail("the written arguments read back differently", Describe(parameters), Describe(again));

    // Reads the original input again through the whole environment, whose parameters must match
    // those taken from the parameterizer directly.
    AutomationEnvironment environment(
        {std::make_shared<AutomationEnvironmentParameterizerJson>(
            [input](std::string_view) -> std::optional<std::string> { return input; })},
        nullptr);
    environment.Initialize();
    if (environment.Parameters() != parameters)
        Fuzz::Fail("the environment keeps other parameters", Describe(parameters),
                   Describe(environment.Parameters()));
    for (const auto& [key, value] : parameters) {
        // The fallback is a control character, so a getter that misses the key shows up as a
        // different text for nearly any value.
        if (environment.GetString(key, "\x01") != value)
            Fuzz::Fail("GetString answers another text", key, value);
        // Asking twice with different fallbacks tells a number from a refusal. "12" answers 12
        // both times, while "abc" answers -1 and then 1, so the check below is skipped.
        const int low = environment.GetInt(key, -1);
        const int high = environment.GetInt(key, 1);
        if (low == high) {
            // A number it took must be the number the text spells.
            const std::string spelled = std::to_string(low);
            // A second environment holding only the key "k" with the number spelled by
            // `to_string`. The lambda refers to the local `spelled`, which outlives `check`.
            AutomationEnvironment check({std::make_shared<AutomationEnvironmentParameterizerJson>(
                                            [&](std::string_view) -> std::optional<std::string> {
                                                return nlohmann::ordered_json{{"k", spelled}}.dump();
                                            })},
                                        nullptr);
            check.Initialize();
            // The fallback is always another number than the expected one: 1 when `low` is 0,
            // otherwise 0. A refused text therefore cannot pass as a correct answer.
            if (check.GetInt("k", low == 0 ? 1 : 0) != low)
                Fuzz::Fail("GetInt does not read its own number back", value, spelled);
        }
        // The answer is ignored; the call only has to return for any text.
        environment.GetBool(key, false);
        // A server environment it names must be one whose name reads back as itself.
        Core::Quorrel::Environment parsed{};
        // Compares the parsed values and not the texts, so a value may be spelled differently from
        // the name of its environment.
        if (Core::Quorrel::TryParseEnvironment(value, parsed)) {
            Core::Quorrel::Environment again{};
            const std::string_view name = Core::Quorrel::EnvironmentName(parsed);
            if (!Core::Quorrel::TryParseEnvironment(name, again) || again != parsed)
                Fuzz::Fail("an environment name does not read back", value, name);
        }
    }
    return 0;
}
