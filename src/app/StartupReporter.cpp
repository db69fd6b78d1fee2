/*
 * Compares what the start-up shows with what was printed last and writes a line for each
 * difference. Update looks at the scene, then the loading page, then the popups, each with its own
 * remembered values. Those values are the only state, and they are updated along with the
 * printing, so an unchanged frame prints nothing.
 */
#include "app/StartupReporter.h"

#include <cmath>
#include <sstream>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

namespace tqv::app {
namespace {

constexpr LoadingPage::LoadTask kTasks[] = {LoadingPage::LoadTask::AssetLoading,
                                            LoadingPage::LoadTask::EngineServiceInit,
                                            LoadingPage::LoadTask::AuthInit, LoadingPage::LoadTask::DataInit};

// Multi-line texts go on one line.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    // A text ending in a line break would otherwise leave a trailing space.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

void StartupReporter::Print(const std::string& line) {
    // Flushed line by line, so the progress is visible at once and is not lost if the process
    // dies.
    out_ << kPrefix << line << '\n' << std::flush;
}

void StartupReporter::PrintRaw(const std::string& line) {
    out_ << line << '\n' << std::flush;
}

void StartupReporter::Update() {
    ReportScene();
    platform::GameObject* pageObject = page_.Get();
    // Without a page nothing is compared and the remembered values stay, so finished tasks are not
    // announced again if a page returns.
    if (const LoadingPage* page = pageObject ? pageObject->GetComponent<LoadingPage>() : nullptr)
        ReportPage(*page);
    for (Popup& popup : popups_)
        ReportPopup(popup);
}

void StartupReporter::ReportScene() {
    platform::Scene* scene = platform::SceneManager::ActiveScene();
    static const std::string kNoScene;
    // No active scene reads as an empty name, which is also how scene_ starts, so nothing is
    // printed before the first scene.
    const std::string& name = scene ? scene->Name() : kNoScene;
    if (name == scene_)
        return;
    scene_ = name;
    Print("scene " + name);
}

void StartupReporter::ReportPage(const LoadingPage& page) {
    if (page.textLoading && page.textLoading->text != loading_) {
        loading_ = page.textLoading->text;
        if (!loading_.empty())
            Print(OneLine(loading_));
    }
    if (page.loadingSlider) {
        // Rounded to whole percents to limit the lines: 0.456 gives 46, and a move to 0.459 prints
        // nothing more. As percent_ starts empty, even 0% is printed once.
        const int percent = static_cast<int>(std::lround(page.loadingSlider->Value() * 100));
        if (percent != percent_) {
            percent_ = percent;
            Print("progress " + std::to_string(percent) + "%");
        }
    }
    if (page.textInfo)
        ReportInfoLines(page.textInfo->text);
    for (LoadingPage::LoadTask task : kTasks) {
        // The insert succeeds only the first time, so each task is announced once.
        if (page.IsLoadTaskDone(task) && tasks_.insert(task).second)
            Print("task " + LoadingPage::LoadTaskName(task) + " done");
    }
    if (page.StartSendDataVersionPacket() && !dataVersionSent_) {
        dataVersionSent_ = true;
        Print("data version requested");
    }
    if (page.FailureMessage() != failure_) {
        // A cleared message is stored but not printed. That way the same failure after a retry
        // counts as a change and is printed again.
        failure_ = page.FailureMessage();
        if (!failure_.empty())
            Print("failed: " + failure_ + " (retry offered)");
    }
}

// The information text grows by whole lines; a text that does not continue the last one is new.
void StartupReporter::ReportInfoLines(const std::string& info) {
    if (info == info_)
        return;
    // With "A" and a line break remembered, a text that adds "B" continues it and prints only B. A
    // text starting with "C" does not, and is printed whole. An empty info_ is continued by
    // anything.
    const bool continues = info.compare(0, info_.size(), info_) == 0;
    std::istringstream lines(continues ? info.substr(info_.size()) : info);
    info_ = info;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty())
            Print(line);
    }
}

void StartupReporter::ReportPopup(Popup& popup) {
    platform::GameObject* screen = popup.screen.Get();
    // Forgetting the texts of a hidden popup makes it print again when it reopens, even with the
    // same text.
    if (!screen || !screen->ActiveInHierarchy()) {
        popup.lastRaw.reset();
        popup.lastShown.reset();
        return;
    }
    platform::GameObject* textObject = popup.text.Get();
    const platform::Text* text = textObject ? textObject->GetComponent<platform::Text>() : nullptr;
    static const std::string kNoText;
    const std::string& raw = text ? text->text : kNoText;
    // An empty optional equals no string, so a popup that has just opened gets past this test even
    // when its text is empty. The raw text is compared first because OneLine makes a copy.
    if (raw == popup.lastRaw)
        return;
    popup.lastRaw = raw;
    const std::string shown = OneLine(raw);
    // Texts that differ only in line breaks can look the same on one line and are not repeated.
    if (shown == popup.lastShown)
        return;
    popup.lastShown = shown;
    Print(std::string(popup.name) + ": " + shown);
}

}  // namespace tqv::app
