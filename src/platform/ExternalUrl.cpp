/*
 * Logs each address and passes it to a single process-wide opener, which the recorder replaces to
 * collect addresses.
 */
#include "platform/ExternalUrl.h"

#include "platform/EngineLog.h"

namespace platform {
namespace {

ExternalUrl::Opener& CurrentOpener() {
    static ExternalUrl::Opener opener;
    return opener;
}

}  // namespace

void ExternalUrl::Open(const std::string& url) {
    if (url.empty()) {
        EngineLog::Error("ExternalUrl: no address to open");
        return;
    }
    EngineLog::Info("ExternalUrl: opening " + url);
    if (const Opener& opener = CurrentOpener())
        opener(url);
}

void ExternalUrl::SetOpener(Opener opener) {
    CurrentOpener() = std::move(opener);
}

ExternalUrlRecorder::ExternalUrlRecorder() {
    // The lambda keeps this recorder's address, so the destructor has to uninstall it before
    // opened_ is gone.
    ExternalUrl::SetOpener([this](const std::string& url) { opened_.push_back(url); });
}

ExternalUrlRecorder::~ExternalUrlRecorder() {
    ExternalUrl::SetOpener(nullptr);
}

}  // namespace platform
