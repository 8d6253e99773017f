#pragma once

#include <functional>
#include <string>

namespace Engine {

// The store's rating flow. A desktop has no in-app review: a request is one
// log line, and a store page is opened only when one is configured and the
// window layer has given a way to open it.
class RatingService {
public:
    static RatingService& Instance();

    // Only an https address is kept; anything else is refused with a log
    // line, so a configured value can never open a local file or a program.
    bool SetStorePage(const std::string& url);
    const std::string& StorePage() const { return mStorePage; }
    // How the window layer opens an address (the desktop's browser).
    void SetOpener(std::function<void(const std::string& url)> opener) { mOpener = std::move(opener); }

    void ShowRate();

private:
    std::string mStorePage;
    std::function<void(const std::string&)> mOpener;
};

} // namespace Engine
