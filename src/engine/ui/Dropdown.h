#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"

namespace bb {

class Text;

// Shows one of several texts, and opens a list to choose another. The open list is a copy of the template, added as the
// last child; the toggle inside it is copied for each option.
class Dropdown final : public Control {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return _options; }
    // Selects the first, without an event.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    // Limited to the options. Raises OnValueChanged on a real change.
    void SetValue(int index);
    RectTransform* ListTemplate() const { return _template; }

    void Open();
    void Close();

    DesignerEventOf<int> OnValueChanged;

private:
    void OnWake() override { ShowCaption(); }
    void OnDisable() override { Close(); }
    void OnPointerClick(const PointerEvent& event) override;
    void ShowCaption();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _caption;
    Ref<RectTransform> _template;
    Ref<Object> _list;
};

} // namespace bb
