#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <map>
#include <optional>

namespace zolvane {

/// The transfers under way, and the connections that they share.
class TransferPool {
public:
    TransferPool();
    ~TransferPool();
    TransferPool(const TransferPool&) = delete;
    TransferPool& operator=(const TransferPool&) = delete;

    void Add(CURL* transfer);
    void Remove(CURL* transfer);

    /// Moves all transfers on, at most once a frame, and tells how this one ended if it has.
    std::optional<CURLcode> Poll(CURL* transfer);

private:
    void Advance();
    /// Returns whether any transfer ended.
    bool Perform();

    CURLM* _multi = nullptr;
    std::map<CURL*, CURLcode> _ended;
    std::int64_t _advancedInFrame = -1;
};

} // namespace zolvane
