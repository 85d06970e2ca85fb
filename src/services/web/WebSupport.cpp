/*
 * Sends a support message with the application's version as a JSON object in one POST. The result
 * is false without an address or when the request fails; only the failed request is logged.
 */
#include "services/web/WebSupport.h"

#include "engine/platform/Application.h"

namespace zolvane {

Task<bool> WebSupport::Send(SupportMessage message) {
    if (!HasAddress())
        co_return false;
    const std::map<std::string, std::string> form{
        {"email", message.email}, {"message", message.text}, {"version", Application::Version()}};
    const std::string body = ToJson(form);
    const WebResponse response = co_await _web.Post(_url, "application/json", body, kTimeout);
    if (!response.Succeeded())
        kWebLog.Warning("Cannot send the support message: {}", response.error);
    co_return response.Succeeded();
}

} // namespace zolvane
