#pragma once

#include "framework/analytics/Parameter.h"
#include "services/analytics/BoundedLineFile.h"

#include <optional>

namespace zolvane {

/// "events.jsonl" in the data directory, where all that would go to an outside service is written instead:
/// `{"channel":"analytics","name":"level_win","parameters":{...}}`, one a line.
class EventLog {
public:
    static constexpr std::string_view kFileName = "events.jsonl";
    static constexpr std::uintmax_t kMaxBytes = 2 << 20;

    /// Without a directory it keeps nothing.
    explicit EventLog(const std::filesystem::path& directory);

    void Write(std::string_view channel, std::string_view name, const Parameters& parameters = {});

private:
    std::optional<BoundedLineFile> _file;
};

} // namespace zolvane
