#pragma once

#include "framework/engagement/AppReview.h"
#include "framework/engagement/Summitry.h"
#include "services/analytics/EventLog.h"

namespace zolvane {

/// Milestones go to the event log. Nobody here is a member of the service.
class LocalSummitry : public SummitryService {
public:
    explicit LocalSummitry(EventLog& log) : _log(log) {}

    void FireMilestone(const std::string& id) override { _log.Write("milestone", id); }
    SummitryUserStatus UserStatus() const override { return SummitryUserStatus::Unknown; }

private:
    EventLog& _log;
};

/// A desktop has no review prompt, so the request is only noted.
class LocalAppReview : public AppReviewService {
public:
    explicit LocalAppReview(EventLog& log) : _log(log) {}

    void AskForReview() override { _log.Write("review", "ask_for_review"); }

private:
    EventLog& _log;
};

} // namespace zolvane
