#pragma once

#include <functional>
#include <string>

namespace zolvane {

/// The looks of the test store's confirmation sheet.
class TestStorePresenter {
public:
    virtual ~TestStorePresenter() = default;

    /// Covers the game, which stands still and takes no input until `Close`. Both texts are ready to show. Buy answers
    /// true; cancel and the back key answer false.
    virtual void Open(const std::string& title, const std::string& price, std::function<void(bool buy)> answer) = 0;
    virtual void Close() = 0;
};

} // namespace zolvane
