#pragma once

#include "engine/net/TransferPool.h"
#include "engine/net/WebClient.h"

#include <memory>
#include <string>

namespace zolvane {

/// One request, from its construction until it ends or is destroyed.
class Transfer {
public:
    Transfer(std::shared_ptr<TransferPool> pool, const WebRequest& request);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Returns whether it has ended.
    bool Poll();
    /// One that has not ended counts as timed out.
    WebResponse TakeResponse();

private:
    static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, void* self);

    void SetAddress(const WebRequest& request);
    void SetBody(const WebRequest& request);

    std::shared_ptr<TransferPool> _pool;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
    std::optional<CURLcode> _result;
    std::string _body;
};

} // namespace zolvane
