/*
 * Flattens a JSON object into a map of texts, with a RecordError turned into a warning and an
 * empty result.
 */
#include "services/web/RemoteDocument.h"

#include "engine/storage/Record.h"
#include "framework/remote/RemoteConfigLog.h"

namespace zolvane {

std::optional<RemoteValues> ParseRemoteDocument(std::string_view text) {
    try {
        const auto document = FromJson<std::optional<std::map<std::string, RawJson>>>(text);
        if (!document)
            throw RecordError("expected an object");
        RemoteValues values;
        // From {"a": "x", "b": 12} come x without its quotes and 12 as text.
        for (const auto& [key, value] : *document)
            values[key] = value.text.starts_with('"') ? FromJson<std::string>(value.text) : value.text;
        return values;
    } catch (const RecordError& error) {
        kRemoteConfigLog.Warning("Cannot read the remote values: {}", error.what());
        // No value at all, whereas an empty object gives an empty map.
        return {};
    }
}

} // namespace zolvane
