/*
 * Edits a string from typed keys while the event system has this field selected, and mirrors it in
 * a text component. `Update` takes the keys first and then compares focus with the last frame, so
 * Enter ends the edit at once.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/input/event_system.h"
#include "engine/input/input.h"

namespace nursery {
namespace {

constexpr char kCaret = '|';

// Removes a whole UTF-8 character: for the bytes C3 A9 it drops the continuation byte A9, then the
// lead byte C3.
void DropLastLetter(std::string& text) {
    const auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U; };
    while (!text.empty() && isContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::SetValue(std::string value) {
    // Filtered before the comparison, so a rejected letter raises no event.
    if (contentType == ContentType::Pin) std::erase_if(value, [](char c) { return c < '0' || c > '9'; });
    if (value == _value) return;
    _value = std::move(value);
    Show();
    OnValueChanged.Raise(_value);
}

bool InputField::IsFocused() const {
    return EventSystem::Selected().get() == &object() && IsInteractable();
}

void InputField::Focus() {
    if (IsInteractable()) EventSystem::Select(object());
}

void InputField::Update() {
    if (IsFocused()) TakeKeys();
    const bool wasEditing = std::exchange(_isEditing, IsFocused());
    if (wasEditing == _isEditing) return;
    Show();
    if (wasEditing) OnEndEdit.Raise(_value);
}

void InputField::TakeKeys() {
    const bool isErasing = Input::WasKeyPressed(Key::Backspace);
    if (isErasing || !Input::TypedText().empty()) {
        std::string value = _value + std::string(Input::TypedText());
        // Erasing comes after appending, so it takes a letter typed in the same frame first.
        if (isErasing) DropLastLetter(value);
        SetValue(std::move(value));
    }
    if (Input::WasKeyPressed(Key::Enter)) EventSystem::Select(nullptr);
}

void InputField::Show() const {
    if (!textComponent) return;
    textComponent->text = contentType == ContentType::Pin ? std::string(_value.size(), '*') : _value;
    // The caret exists only in the shown text, not in the value.
    if (_isEditing) textComponent->text += kCaret;
}

}  // namespace nursery
