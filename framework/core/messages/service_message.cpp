/*
 * Shows a line of text through one shared agent, which is hidden and used again instead of being
 * destroyed. Show activates it, replaces the text and restarts the countdown, and the setters
 * return the agent so that calls can be chained. An agent without a message has no template behind
 * it, so the methods test for that first.
 */
#include "framework/core/messages/service_message.h"

#include "engine/ui/rect_transform.h"

namespace nursery {

namespace {

constexpr Vec2 kBoxSize{1400, 70};
constexpr float kFontSize = 36;
constexpr float kOutlineWidth = 4;
constexpr Color kInk = Color::Hex(0x4a3340);

}  // namespace

ServiceMessage& ServiceMessage::Show(std::string text, float duration) {
    CheckUIAgent(prefab_path);
    ServiceMessage& box = CheckAgent();
    if (!box.message) return box;
    box.object().SetActive(true);
    // The old countdown must go, or it would hide the new text: after 4 of 5 seconds, the next
    // message would last 1.
    box.SetMessage(std::move(text)).CancelAllInvokes();
    return duration > 0 ? box.HideDelay(duration) : box;
}

void ServiceMessage::Hide(float delay) {
    if (!agent) return;
    if (delay > 0) {
        agent->HideDelay(delay);
    } else {
        agent->HideMessage();
    }
}

ServiceMessage& ServiceMessage::SetPosition(TextAnchor place) {
    if (!message) return *this;
    const Vec2 before = SpareRoomBefore(place);
    // Only y is flipped, so 0 becomes 1 and 0.5 stays. The point serves as pivot and both anchors,
    // which ties a corner of the box to the same corner of its parent.
    const Vec2 point(before.x, 1 - before.y);
    auto& box = Get<RectTransform>();
    box.SetPivot(point);
    box.SetAnchors(point, point);
    return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(TextAnchor alignment) {
    if (message) message->style.alignment = alignment;
    return *this;
}

ServiceMessage& ServiceMessage::SetMessage(std::string text) {
    if (message) message->text = std::move(text);
    return *this;
}

ServiceMessage& ServiceMessage::HideDelay(float delay) {
    Invoke(&ServiceMessage::HideMessage, delay);
    return *this;
}

void ServiceMessage::HideMessage() {
    if (message) object().SetActive(false);
}

void ServiceMessageTemplate(SceneObject& root) {
    auto& text = root.Add<Text>();
    text.rect().SetSize(kBoxSize);
    text.style = {.fontSize = kFontSize, .isBold = true, .bestFit = true};
    text.color = kInk;
    text.outlineWidth = kOutlineWidth;
    text.outlineColor = kWhite;
    root.Add<ServiceMessage>().message = text;
}

}  // namespace nursery
