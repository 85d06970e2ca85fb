/*
 * Parses the record once, at construction, and catches a RecordError there, so unreadable text
 * leaves _record empty instead of stopping construction.
 */
#include "services/analytics/LocalAttribution.h"

namespace zolvane {

LocalAttribution::LocalAttribution(EventLog& log, std::string_view recordText) : _log(log) {
    try {
        if (!recordText.empty())
            _record = FromJson<AttributionData>(recordText);
    } catch (const RecordError& error) {
        kSystemsLog.Error("Cannot read the attribution setting: {}", error.what());
    }
}

} // namespace zolvane
