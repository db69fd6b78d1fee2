#pragma once
// Prints the start-up as it goes, one line per change, each prefixed "[start-up] ": the scene,
// the loading page's current step, its bar as a percentage and its information lines, the load
// tasks as they complete, the page's failures, and the text of every warning or popup that opens.
//
// It runs after every frame, so a steady frame must cost it no search and no allocation: widgets
// found by name path are kept and searched again only when the tree has changed since
// (platform::TreeRevision), and texts are compared before anything is copied.
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "platform/FoundByPath.h"
#include "platform/GameObject.h"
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
    // A line of the caller's own without the prefix.
    void PrintRaw(const std::string& line);

private:
    struct Popup {
        const char* name;
        platform::FoundByPath screen;
        platform::FoundByPath text;
        std::optional<std::string> lastRaw;    // the text as shown; none while hidden
        std::optional<std::string> lastShown;  // the same on one line
    };

    void ReportScene();
    void ReportPage(const LoadingPage& page);
    void ReportInfoLines(const std::string& info);
    void ReportPopup(Popup& popup);

    std::ostream& out_;
    std::string scene_;
    std::string loading_;
    std::optional<int> percent_;
    std::string info_;
    std::string failure_;
    std::set<LoadingPage::LoadTask> tasks_;
    bool dataVersionSent_ = false;
    platform::FoundByPath page_{"LoadingPage"};
    std::array<Popup, 4> popups_{{
        {"UIWarning", platform::FoundByPath("UIWarning"), platform::FoundByPath("UIWarning/textMsg")},
        {"UIUpdatePopup", platform::FoundByPath("UIUpdatePopup"),
         platform::FoundByPath("UIUpdatePopup/textDesc")},
        {"UIAccountConnectPopup", platform::FoundByPath("UIAccountConnectPopup"),
         platform::FoundByPath("UIAccountConnectPopup/textDesc")},
        {"UIPrivacyPopup", platform::FoundByPath("UIPrivacyPopup"),
         platform::FoundByPath("UIPrivacyPopup/textDesc")},
    }};
};

}  // namespace tqv::app
