/*
 * Sends vibration calls towards a scripted motor that writes them down, and checks which ones get
 * through, depending on the kind of device, the saved setting and whether the motor works. The
 * fixture makes the device a phone and installs a new motor for each test.
 */
#include "framework/services/vibration/vibration.h"

#include <gmock/gmock.h>

#include "engine/platform/scripted_device.h"
#include "engine/storage/preferences.h"
#include "tests/support/expected_log.h"
#include "tools/drive/phone/scripted_vibration.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VibrationTest : public testing::Test {
protected:
    VibrationTest() {
        ScriptedDevice::Current().kind = PlatformKind::Phone;
        Vibration::Install(motor);
    }

    // Initialised before the constructor body runs, so Install receives a finished motor.
    std::shared_ptr<ScriptedVibration> motor = std::make_shared<ScriptedVibration>();
};

TEST_F(VibrationTest, OnlyAPhoneWithItSwitchedOnVibrates) {
    Vibration::Vibrate(20);
    Vibration::VibratePattern({10, 30});
    Vibration::Cancel();

    ScriptedDevice::Current().kind = PlatformKind::Desktop;
    Vibration::Vibrate(1);
    EXPECT_TRUE(Vibration::IsEnabled());

    ScriptedDevice::Current().kind = PlatformKind::Phone;
    Vibration::SetEnabled(false, true);
    Vibration::Vibrate(2);
    EXPECT_EQ(Preferences::GetInt("vibroEnabled", 1), 0);
    // The 1 sent on the desktop and the 2 sent while switched off are missing. On the desktop
    // IsEnabled stayed true, so the kind of device is a check apart from the setting.
    EXPECT_THAT(motor->calls, ElementsAre("Vibrate 20", "VibratePattern 10 30", "Stop"));
}

TEST_F(VibrationTest, TheSavedChoiceHoldsInTheNextRun) {
    Preferences::SetInt("vibroEnabled", 0);
    Vibration::Vibrate(20);
    EXPECT_THAT(motor->calls, IsEmpty());
}

TEST_F(VibrationTest, AFailingMotorIsOneErrorAndStaysOff) {
    const ExpectedLog complaint("class not found!");
    motor->isBroken = true;
    Vibration::Vibrate(20);

    bool announced = false;
    Vibration::OnVibroEnabled() += Unowned([&](bool enabled) { announced = enabled; });
    // Listeners still hear true, but a motor that has failed keeps IsEnabled false, and the second
    // Vibrate logs no second error.
    Vibration::SetEnabled(true);
    Vibration::Vibrate(20);
    EXPECT_TRUE(announced);
    EXPECT_FALSE(Vibration::IsEnabled());
    EXPECT_EQ(complaint.count(), 1);
}

}  // namespace
}  // namespace nursery
