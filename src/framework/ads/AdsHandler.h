#pragma once

#include "engine/core/Owner.h"
#include "framework/ads/AdNetwork.h"
#include "framework/ads/AdSystemConfig.h"

#include <string>

namespace zolvane {

class QuillmoreSystem;

/// What the handlers of the three ad formats share.
class AdsHandler : public Owner {
public:
    using Action = std::function<void()>;

    struct Parts {
        const QuillmoreSystem& system;
        const QuillmoreGameConfig_Ads& config;
        AdNetwork& network;
    };

    explicit AdsHandler(const Parts& parts) : _system(parts.system), _config(parts.config), _network(parts.network) {}

protected:
    static constexpr std::string_view kNotLoaded = "not_loaded";

    /// "conditions_violated_" and the check's name.
    static std::string Violation(std::string_view check);
    /// Why this player can be shown no full-screen ad at all; empty if one may be.
    std::string CheckService() const;

    static void ReportRefused(std::string_view format, const std::string& placement, const std::string& reason);
    static void ReportShown(std::string_view format, const std::string& placement);
    static void Run(const Action& action);

    const QuillmoreSystem& _system;
    const QuillmoreGameConfig_Ads& _config;
    AdNetwork& _network;
};

} // namespace zolvane
