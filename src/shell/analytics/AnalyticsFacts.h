#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// What the analytics events tell of each feature, as plain values.

namespace zolvane {

struct ThemeFacts {
    int tilesFaceId = 0;
    int backgroundId = 0;
};

struct WisdomFacts {
    std::string eventId;
    int piecesCollected = 0;
    int duplicates = 0;
    /// The present weight of every piece of the challenge, in piece order.
    std::vector<double> pieceWeights;
    /// From the challenge's start to its end.
    std::chrono::seconds duration{};
};

/// A piece as it is before it is marked as collected.
struct WisdomPieceFacts {
    int id = 0;
    bool isCollected = false;
    bool isRare = false;
};

struct GroveFacts {
    int expansionsComplete = 0;
    int totalTilesSpent = 0;
    /// The last one completed.
    std::string lastExpansionId;
    /// Whether the garden screen allows going back.
    bool canGoBack = false;
};

struct DailyFacts {
    /// Of the challenge being played.
    std::chrono::year_month_day date{};
    int monthsCompleted = 0;
};

/// Asked at the moment an event is sent. Each feature's wiring sets its own.
struct AnalyticsSources {
    std::function<ThemeFacts()> theme = [] { return ThemeFacts{}; };
    std::function<WisdomFacts()> wisdom = [] { return WisdomFacts{}; };
    std::function<GroveFacts()> grove = [] { return GroveFacts{}; };
    std::function<DailyFacts()> daily = [] { return DailyFacts{}; };
};

} // namespace zolvane
