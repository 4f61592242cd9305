/*
 * Reads the command line, prepares the device, services, random numbers, window and sound, and
 * then boots the game and runs the window's loop until it ends.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/command_line.h"
#include "app/desktop_services.h"
#include "engine/audio/audio.h"
#include "engine/content/content_folder.h"
#include "engine/content/resources.h"
#include "engine/core/random.h"
#include "engine/loop/window.h"
#include "engine/platform/desktop_device.h"

namespace nursery {
namespace {

// `boot` is a copy, so the default folder can be filled in here without changing the caller's
// options.
void Play(const WindowOptions& windowOptions, BootOptions boot) {
    ContentFolder::Get();  // Missing content is reported before a window flashes up.
    if (boot.dataFolder.empty()) boot.dataFolder = DesktopDevice::UserDataFolder();
    // `Boot` needs both the device and the services in place, so they are installed well before
    // it.
    Device::Install(std::make_unique<DesktopDevice>());
    InstallDesktopServices();
    Random::Seed(std::random_device()());

    Window window(windowOptions);
    if (const auto icon = Resources::Locate("icon")) window.SetIcon(*icon);
    Audio::SetOutput(AudioOutput::Speakers);
    Boot(boot);
    window.Run();
}

}  // namespace
}  // namespace nursery

int main(int argc, char** argv) {
    nursery::WindowOptions window{.title = "Tiba's Nursery"};
    nursery::BootOptions boot;
    CLI::App commandLine("Tiba's Nursery: look after six baby animals.", "nursery");
    nursery::AddSharedOptions(commandLine, boot, window.size);
    commandLine.add_flag("--fullscreen", window.isFullscreen, "Fill the screen");
    // On a bad option, and after --help or --version, this macro returns from `main` with CLI11's
    // exit code.
    CLI11_PARSE(commandLine, argc, argv);

    // A standard exception from set-up or from the running game ends here as one line on the error
    // stream and a failing exit code.
    try {
        nursery::Play(window, boot);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "nursery: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
