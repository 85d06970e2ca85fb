/*
 * Downloads a count of seconds and turns it into a DateTime; a failed download or a refused answer
 * gives nothing.
 */
#include "services/web/WebWorldTime.h"

#include "engine/storage/Record.h"

namespace zolvane {

namespace {

struct Answer {
    /// The year 2200. Anything later is no clock's reading.
    static constexpr std::int64_t kLatest = 7'258'118'400;

    // Starts at 0, which Validate refuses, so that an absent field is not taken for the start of
    // 1970.
    std::int64_t unixtime = 0;

    void Fields(Archive& archive) { archive.Field("unixtime", unixtime); }

    void Validate() const {
        // The limit itself passes; one second more is refused.
        if (unixtime <= 0 || unixtime > kLatest)
            throw RecordError("unixtime is missing or out of range");
    }
};

} // namespace

Task<std::optional<DateTime>> WebWorldTime::FetchUtcNow() {
    const std::optional<std::string> body = co_await Download("the world time", _url);
    try {
        if (body)
            co_return DateTime(std::chrono::seconds(FromJson<Answer>(*body).unixtime));
    } catch (const RecordError& error) {
        kWebLog.Warning("Cannot read the world time: {}", error.what());
    }
    co_return std::nullopt;
}

} // namespace zolvane
