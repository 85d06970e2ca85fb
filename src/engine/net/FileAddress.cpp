/*
 * Answers requests for file addresses by reading the disk. PathOf lets libcurl parse the URL and
 * decode its path, and ReadRegularFile then reads up to the size limit of a web response. A URL
 * without a usable path and a FileError both end up as text in the response's error.
 */
#include "engine/net/FileAddress.h"

#include "engine/assets/RegularFile.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace zolvane {

namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

/// The decoded path of a file address on this machine; nothing for another host or a path holding a zero byte.
std::optional<std::string> PathOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* encoded = nullptr;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_PATH, &encoded, 0) != CURLUE_OK)
        return std::nullopt;
    const CurlText path(encoded, curl_free);
    int length = 0;
    // Decoding follows parsing, so an encoded question mark (%3F) stays part of the path instead
    // of starting a query.
    const CurlText decoded(curl_easy_unescape(nullptr, path.get(), 0, &length), curl_free);
    if (!decoded)
        return std::nullopt;
    std::string text(decoded.get(), static_cast<std::size_t>(length));
    if (text.find('\0') != std::string::npos)
        return std::nullopt;
    return text;
}

} // namespace

bool IsFileAddress(std::string_view url) {
    constexpr std::string_view kScheme = "file:";
    // The size check comes first because a string_view need not end in a zero byte.
    return url.size() >= kScheme.size() && curl_strnequal(url.data(), kScheme.data(), kScheme.size());
}

WebResponse ReadFileAddress(const std::string& url) {
    const std::optional<std::string> path = PathOf(url);
    if (!path)
        return {.error = "Malformed file URL"};
    try {
        return {.body = ReadRegularFile(*path, WebClient::kMaxResponseBytes)};
    } catch (const FileError& error) {
        return {.error = std::string("Cannot read the file: ") + error.what()};
    }
}

} // namespace zolvane
