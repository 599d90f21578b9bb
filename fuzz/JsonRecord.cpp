// The JSON facade reading a plain record: every kind of member the Describe visitors and
// the value converters know, nested records and containers of them.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Core/Json/JsonConverters.h"
#include "Core/Json/Version.h"
#include "Engine/Scene/Math.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace Core::Json;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// CORE_JSON_ENUM repeats the enumerators by hand, here and for Slot, so a new one has to be added
// in both places.
enum class Period { None, Daily, Weekly };
CORE_JSON_ENUM(Period, None, Daily, Weekly)

enum class Slot : std::uint8_t { Banner, Interstitial, Rewarded };
CORE_JSON_ENUM(Slot, Banner, Interstitial, Rewarded)

enum class Grade : std::int16_t { Low = -3, Mid = 0, High = 300 };

// The type contains itself through Lines, so one Line can hold a whole tree of them.
struct Line {
    template <class V>
    void Describe(V& v) {
        v("Name", Name);
        v("Count", Count);
        v("Share", Share);
        v("Lines", Lines);
    }
    std::string Name;
    std::int32_t Count = 0;
    double Share = 0;
    // std::vector accepts the still incomplete Line here; a direct Line member would not compile.
    std::vector<Line> Lines;
};

class Record {
public:
    // One member list serves whichever visitor is passed in: each call hands over a key and a
    // reference to the member. Keys are not always member names: "Grade" goes with GradeValue and
    // "Line" with Top. A third argument names the converter explicitly.
    template <class V>
    void Describe(V& v) {
        v("Flag", Flag);
        v("I8", I8);
        v("U8", U8);
        v("I16", I16);
        v("U16", U16);
        v("I32", I32);
        v("U32", U32);
        v("I64", I64);
        v("U64", U64);
        v("F", F);
        v("D", D);
        v("S", S);
        v("OptI", OptI);
        v("OptS", OptS);
        v("Ints", Ints);
        v("Texts", Texts);
        v("Counts", Counts);
        v("Shares", Shares);
        v("Set", Set, JsonConverterHashSet());
        v("ByInt", ByInt, JsonConverterIntDictionary());
        v("BySlot", BySlot, JsonConverterEnumDictionary());
        v("Dict", Dict, JsonConverterDictionary());
        // Grade has no CORE_JSON_ENUM list, unlike Period and Slot. This call names no converter
        // and the next one names the integer converter, so both ways meet values that are negative
        // (-3) or too large for 8 bits (300).
        v("Grade", GradeValue);
        v("GradeNumber", GradeNumber, JsonConverterIntEnum());
        v("Period", PeriodValue, StringEnum);
        // The member is optional, so an empty one stays distinct from Period::None, which the
        // converter is given.
        v("OptPeriod", OptPeriod, JsonConverterStringEnum(Period::None));
        v("Tint", Tint, JsonConverterColor());
        v("Pos", Pos, JsonConverterVector2());
        v("Cell", Cell, JsonConverterVector2Int());
        v("Pos3", Pos3, JsonConverterVector3());
        v("Cell3", Cell3, JsonConverterVector3Int());
        v("Version", VersionValue, JsonConverterVersion());
        v("Ends", Ends);
        v("Starts", Starts);
        // Wait and Span share the type Ticks, but only Span names the time span converter, so a
        // duration without one is covered as well.
        v("Wait", Wait);
        v("Span", Span, JsonConverterTimeSpan<Ticks>());
        v("Cooldown", Cooldown);
        v("Line", Top);
        v("Lines", Lines);
    }

    bool Flag = false;
    std::int8_t I8 = 0;
    std::uint8_t U8 = 0;
    std::int16_t I16 = 0;
    std::uint16_t U16 = 0;
    std::int32_t I32 = 0;
    std::uint32_t U32 = 0;
    // Above 2^53 not every integer has an exact double: 9007199254740993 would become
    // 9007199254740992 if it passed through one.
    std::int64_t I64 = 0;
    std::uint64_t U64 = 0;
    float F = 0;
    double D = 0;
    std::string S;
    std::optional<int> OptI;
    std::optional<std::string> OptS;
    std::vector<int> Ints;
    std::vector<std::string> Texts;
    std::map<std::string, int> Counts;
    std::map<std::string, double> Shares;
    std::set<std::string> Set;
    std::map<int, std::string> ByInt;
    std::map<Slot, int> BySlot;
    std::map<std::string, Line> Dict;
    Grade GradeValue = Grade::Mid;
    Grade GradeNumber = Grade::Mid;
    Period PeriodValue = Period::None;
    std::optional<Period> OptPeriod;
    Engine::Scene::Color Tint;
    Engine::Scene::Vec2 Pos;
    Engine::Scene::Vec2Int Cell;
    Engine::Scene::Vec3 Pos3;
    Engine::Scene::Vec3Int Cell3;
    Version VersionValue;
    std::optional<std::chrono::sys_seconds> Ends;
    std::chrono::time_point<std::chrono::system_clock, Ticks> Starts{};
    // A tick is 100 nanoseconds, so one second is 10,000,000 ticks. The braces zero the count;
    // without them a duration member starts indeterminate.
    Ticks Wait{};
    Ticks Span{};
    std::optional<std::chrono::milliseconds> Cooldown;
    Line Top;
    std::vector<Line> Lines;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::CheckRoundTrip(
        Fuzz::AsText(data, size), [](std::string_view in) { return Json::Deserialize<Record>(in); },
        [](const Record& record) { return Json::Serialize(record); });
    return 0;
}
