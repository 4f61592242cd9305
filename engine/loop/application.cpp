/*
 * Keeps the quit, pause and focus flags and passes changes on to input, components, audio and
 * preferences. The window's loop polls the quit flag and calls `Quit` after its last frame.
 */
#include "engine/loop/application.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/storage/preferences.h"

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

void Application::WithdrawQuitRequest() {
    isQuitRequested = false;
}

bool Application::IsQuitRequested() {
    return isQuitRequested;
}

bool Application::IsPaused() {
    return isAway;
}

void Application::SetPaused(bool isPaused) {
    // The flag changes before anyone is told, so listeners already see the new state. A repeated
    // value ends here: minimized and then hidden pauses once.
    if (std::exchange(isAway, isPaused) == isPaused) return;
    if (isPaused) Input::PostCancelAll();
    Lifecycle::NotifyPause(isPaused);
    Audio::SetSuspended(isPaused);
    // Comes after the components are told, so that what they store in response is saved too.
    Preferences::Save();
}

void Application::SetFocused(bool hasFocus) {
    if (std::exchange(isFocused, hasFocus) == hasFocus) return;
    if (!hasFocus) Input::PostCancelAll();
    Lifecycle::NotifyFocus(hasFocus);
}

void Application::Quit() {
    Lifecycle::NotifyQuit();
    Audio::SetOutput(AudioOutput::Silent);
    Preferences::Save();
}

}  // namespace nursery
