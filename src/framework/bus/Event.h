#pragma once

namespace zolvane {

/// Something that a service announces on the bus, with the values it carries. Like a command it is only a constant:
/// the subscribers and the history are the bus's.
///
///     struct AdsEvents {
///         static constexpr Event<> BannerLoad{};
///     };
template <typename... Values>
struct Event {
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
};

struct SubscriptionOptions {
    /// Called once only.
    bool singleUse = false;
    /// Also called, at once, for what was notified before: for all of it, or with `singleUse` for the latest.
    bool history = false;
};

} // namespace zolvane
