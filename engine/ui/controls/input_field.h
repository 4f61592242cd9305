#pragma once

#include "engine/ui/controls/selectable.h"
#include "engine/ui/text.h"

namespace nursery {

/// One line of text that is typed after a press on it. Letters are added and taken away at the end.
class InputField : public Selectable, public IPointerDownHandler {
public:
    /// `Pin` takes only digits and shows stars.
    enum class ContentType { Standard, Pin };

    /// Shows the value.
    Ref<Text> textComponent;
    ContentType contentType = ContentType::Standard;

    Event<const std::string&> OnValueChanged;
    /// Enter was pressed, or something else was.
    Event<const std::string&> OnEndEdit;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);
    bool IsFocused() const;
    void Focus();

    void OnPointerDown(const PointerEvent&) override { Focus(); }

private:
    void OnEnable() override { Show(); }
    void Update() override;
    void TakeKeys();
    void Show() const;

    std::string _value;
    bool _isEditing = false;
};

}  // namespace nursery
