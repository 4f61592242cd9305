/*
 * Keeps the one installed device; Install destroys the device it replaces, so a reference from
 * Current must not be held across it.
 */
#include "engine/platform/device.h"

#include "engine/core/immortal.h"
#include "engine/platform/scripted_device.h"

namespace nursery {
namespace {

struct Installed {
    std::unique_ptr<Device> device = std::make_unique<ScriptedDevice>();
};

}  // namespace

Device& Device::Current() {
    return *Immortal<Installed>().device;
}

void Device::Install(std::unique_ptr<Device> device) {
    Immortal<Installed>().device = std::move(device);
}

}  // namespace nursery
