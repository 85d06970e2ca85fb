#include "engine/net/Transfer.h"

#include <fmt/core.h>

namespace zolvane {

namespace {
constexpr long kMaxRedirects = 5;

/// Parsing the whole bundle of root certificates takes several frames; from their folder only the one needed is read.
void PreferCertificateFolder(CURL* handle) {
    const char* folder = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_CAPATH, &folder) == CURLE_OK && folder)
        curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
}
} // namespace

Transfer::Transfer(std::shared_ptr<TransferPool> pool, const WebRequest& request) : _pool(std::move(pool)) {
    CURL* handle = _handle.get();
    SetAddress(request);
    if (request.IsPost())
        SetBody(request);
    PreferCertificateFolder(handle);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    // Without this, dropping a transfer waits for its name look-up, which on a dead network takes many seconds.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    _pool->Add(handle);
}

Transfer::~Transfer() {
    _pool->Remove(_handle.get());
}

bool Transfer::Poll() {
    _result = _pool->Poll(_handle.get());
    return _result.has_value();
}

WebResponse Transfer::TakeResponse() {
    const CURLcode result = _result.value_or(CURLE_OPERATION_TIMEDOUT);
    if (result == CURLE_WRITE_ERROR)
        return {.error = "The response is too large"};
    if (result != CURLE_OK)
        return {.error = curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    WebResponse response{static_cast<int>(status), std::move(_body)};
    if (status < 200 || status > 299)
        response.error = fmt::format("HTTP status {}", status);
    return response;
}

std::size_t Transfer::Receive(const char* bytes, std::size_t, std::size_t count, void* self) {
    std::string& body = static_cast<Transfer*>(self)->_body;
    if (body.size() + count > WebClient::kMaxResponseBytes)
        return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

void Transfer::SetAddress(const WebRequest& request) {
    CURL* handle = _handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // Files are the client's own business (it reads only regular ones), and posting to one would read it and report
    // success.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A server may send us neither to a local file nor off an encrypted connection.
    const bool isEncrypted = curl_strnequal(request.url.c_str(), "https:", std::size("https:") - 1);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, isEncrypted ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
}

void Transfer::SetBody(const WebRequest& request) {
    CURL* handle = _handle.get();
    _headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, _headers.get());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body->data());
}

} // namespace zolvane
