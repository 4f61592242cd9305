/*
 * Fixes an end time on enabling and writes the time left into the text on every update.
 */
#include "framework/core/widgets/countdown_text.h"

#include <fmt/format.h>
#include <chrono>

namespace nursery {

void CountdownText::Wake() {
    if (!text) text = Get<Text>();
}

void CountdownText::OnEnable() {
    const std::chrono::duration<double, std::chrono::minutes::period> span(timeSpanMinutes);
    endTime = Device::Current().Now() + std::chrono::round<std::chrono::milliseconds>(span);
}

void CountdownText::Update() {
    // The remainder of a day keeps the hours below 24: 1500 minutes read as 01:00:00. A negative
    // remainder is printed without its sign.
    const std::chrono::hh_mm_ss left((endTime - Device::Current().Now()) % std::chrono::days(1));
    text->text = fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count());
}

}  // namespace nursery
