// Any text is either refused with the reader's own error, or gives a value whose text form reads back unchanged.
//
// Sources: src/engine/storage/Archive.cpp src/engine/storage/Json*.cpp src/engine/core/Owner.cpp
// Sources: src/engine/core/Log.cpp src/engine/core/Diagnostics.cpp src/engine/core/Signal.cpp
// Sources: src/engine/core/Runtime.cpp src/engine/core/Clock.cpp src/engine/core/Random.cpp
// Sources: src/engine/core/Timeline.cpp src/framework/items/Item*.cpp src/framework/remote/ConfigOverrides.cpp
// Sources: src/framework/variables/Variable*.cpp src/framework/systems/Dispatcher.cpp
// Sources: src/framework/util/StringExtensions.cpp src/services/web/RemoteDocument.cpp
// Seeds: assets/config

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "framework/config/DelayNoAdOptionData.h"
#include "framework/config/HarmonyGroveConfig.h"
#include "framework/config/LevelsProgressionData.h"
#include "framework/config/WisdomChallengeConfig.h"
#include "framework/remote/ConfigOverrides.h"
#include "framework/variables/Variables.h"
#include "services/web/RemoteDocument.h"

#include <cstdlib>

namespace zolvane {
namespace {

template <typename Serializer, typename Refusal = RecordError>
void Check(const std::string& text) {
    std::string written;
    try {
        written = Serializer::Serialize(Serializer::Deserialize(text));
    } catch (const Refusal&) {
        return;
    }
    if (Serializer::Serialize(Serializer::Deserialize(written)) != written)
        std::abort();
}

template <typename... Records>
void CheckRecords(const std::string& text) {
    (Check<JsonSerializer<Records>>(text), ...);
}

/// The values fetched are kept as such a document, and must read back the same at the next start.
void CheckRemoteDocument(const std::string& text) {
    const std::optional<RemoteValues> values = ParseRemoteDocument(text);
    if (values && ParseRemoteDocument(ToJson(*values)) != values)
        std::abort();
}

void CheckAll(const std::string& text) {
    // Between them these have every kind of field.
    CheckRecords<DelayNoAdOptionData, HarmonyGroveConfig, LevelsProgressionData, WisdomChallengeConfig,
                 ConfigOverridesData, ConfigOverrideConditionDB, AttributionData, std::map<std::int64_t, int>,
                 std::map<std::string, RawJson>, std::vector<Vec3>>(text);
    Check<IntSerializer>(text);
    Check<BoolSerializer>(text);
    Check<StringListSerializer>(text);
    Check<DateTimeSerializer, std::invalid_argument>(text);
    CheckRemoteDocument(text);

    // Whatever bytes a string holds, what is written must be readable.
    FromJson<std::string>(ToJson(text));
}

} // namespace
} // namespace zolvane

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // A refused remote document is logged, and that is no news here.
    static const zolvane::LogOutput quiet(zolvane::LogOutput::Console::Off);
    zolvane::CheckAll(std::string(data, size));
    return 0;
}
