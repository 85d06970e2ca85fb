/*
 * Turns each event into one line of JSON and appends it to a size-limited file, or does nothing
 * when there is no directory.
 */
#include "services/analytics/EventLog.h"

#include "engine/storage/Record.h"

namespace zolvane {

namespace {

struct ParameterObject {
    Parameters parameters;

    void Fields(Archive& archive) {
        // Each parameter becomes a field under its own name, and the visit passes the value in its
        // actual type, so a number is not forced into text.
        for (Parameter& each : parameters)
            std::visit([&](auto& value) { archive.Field(each.parameterName, value); }, each.parameterValue);
    }
};

struct Line {
    std::string channel;
    std::string name;
    ParameterObject parameters;

    void Fields(Archive& archive) {
        archive.Field("channel", channel);
        archive.Field("name", name);
        archive.Field("parameters", parameters);
    }
};

} // namespace

EventLog::EventLog(const std::filesystem::path& directory) {
    if (!directory.empty())
        _file.emplace(directory / kFileName, kMaxBytes);
}

void EventLog::Write(std::string_view channel, std::string_view name, const Parameters& parameters) {
    if (_file)
        _file->Append(ToJson(Line{std::string(channel), std::string(name), {parameters}}));
}

} // namespace zolvane
