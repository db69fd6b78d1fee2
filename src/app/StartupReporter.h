#pragma once
// Prints the start-up as it goes, one line per change, each prefixed "[start-up] ": the scene,
// the loading page's current step, its bar as a percentage and its information lines, the load
// tasks as they complete, the page's failures, and the text of every warning or popup that opens.
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "startup/LoadingPage.h"

namespace tqv::app {

class StartupReporter {
public:
    static constexpr const char* kPrefix = "[start-up] ";

    explicit StartupReporter(std::ostream& out) : out_(out) {}

    // After every frame.
    void Update();
    // A line of the caller's own (the outcome, for instance).
    void Print(const std::string& line);

private:
    void ReportScene();
    void ReportPage(const LoadingPage& page);
    void ReportInfoLines(const std::string& info);
    void ReportPopups();
    // lastShown is none while the popup is hidden.
    void ReportPopup(const std::string& screen, const std::string& textPath,
                     std::optional<std::string>& lastShown);

    std::ostream& out_;
    std::string scene_;
    std::string loading_;
    std::optional<int> percent_;
    std::string info_;
    std::string failure_;
    std::set<LoadingPage::LoadTask> tasks_;
    bool dataVersionSent_ = false;
    std::optional<std::string> warning_;
    std::optional<std::string> update_;
    std::optional<std::string> accountChoice_;
    std::optional<std::string> privacy_;
};

}  // namespace tqv::app
