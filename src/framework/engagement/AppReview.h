#pragma once

#include "framework/bus/Subsystem.h"

namespace zolvane {

struct AppReviewCommands {
    static constexpr Command<AppReviewCommands, void()> AskForReview{"AskForReview"};
};

/// The platform's prompt to rate the game. Whether it really shows is up to the platform.
class AppReviewService {
public:
    virtual ~AppReviewService() = default;

    virtual void AskForReview() = 0;

    Subsystem CreateSubsystem() {
        Subsystem subsystem;
        subsystem.Serve(AppReviewCommands::AskForReview, [this] { AskForReview(); });
        return subsystem;
    }
};

} // namespace zolvane
