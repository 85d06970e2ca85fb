/*
 * Downloads the list and compares the id with the fields of each line until one matches, so the
 * id's column is not fixed. An empty id, or a list that could not be fetched, gives false.
 */
#include "services/web/WebQADeviceList.h"

#include "framework/util/StringExtensions.h"

namespace zolvane {

Task<bool> WebQADeviceList::HoldsThisDevice() {
    using namespace StringExtensions;
    if (_deviceId.empty())
        co_return false;
    const std::optional<std::string> list = co_await Download("the QA device list", _url);
    for (const std::string& line : SplitNonEmpty(list.value_or(""), '\n'))
        for (const std::string& field : SplitNonEmpty(line, '\t'))
            if (EqualsIgnoringCase(Trim(field), _deviceId))
                co_return true;
    co_return false;
}

} // namespace zolvane
