#pragma once
// Opening an outside page (a store page, the privacy policy) in the device's browser. On this
// machine nothing is launched: every request is logged, then handed to the installed opener.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class ExternalUrl {
public:
    using Opener = std::function<void(const std::string& url)>;

    // Logs the address at info level and hands it to the opener; an empty address is logged as an
    // error and goes nowhere.
    static void Open(const std::string& url);
    // Replaces the opener (nullptr: the log line only).
    static void SetOpener(Opener opener);
};

// Records every address opened while it lives, in order; for tests.
class ExternalUrlRecorder {
public:
    ExternalUrlRecorder();
    ~ExternalUrlRecorder();
    ExternalUrlRecorder(const ExternalUrlRecorder&) = delete;
    ExternalUrlRecorder& operator=(const ExternalUrlRecorder&) = delete;

    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace platform
