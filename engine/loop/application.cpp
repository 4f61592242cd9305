#include "engine/loop/application.h"

#include "engine/scene/lifecycle.h"

namespace nursery {
namespace {

bool isQuitRequested = false;
bool isAway = false;
bool isFocused = true;

}  // namespace

std::string_view Application::Version() {
    return NURSERY_VERSION;
}

void Application::RequestQuit() {
    isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return isQuitRequested;
}

bool Application::IsPaused() {
    return isAway;
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(isAway, isPaused) == isPaused) return;
    Lifecycle::NotifyPause(isPaused);
}

void Application::SetFocused(bool hasFocus) {
    if (std::exchange(isFocused, hasFocus) == hasFocus) return;
    Lifecycle::NotifyFocus(hasFocus);
}

void Application::Quit() {
    Lifecycle::NotifyQuit();
}

}  // namespace nursery
