/*
 * Keeps a chosen index with its caption, and builds a list of toggles from the template each time
 * it opens. Clicking an item closes the list and passes its index to SetValue.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace bb {

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Control>()
        .Field("Options", &Dropdown::_options)
        .Field("Value", &Dropdown::_value)
        .Field("Caption", &Dropdown::_caption, Required)
        .Field("Template", &Dropdown::_template, Required)
        .Field("OnValueChanged", &Dropdown::OnValueChanged)
        .Action("Close", &Dropdown::Close);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The items of an open list hold indexes into the old options.
    Close();
    _options = std::move(options);
    _value = 0;
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // The upper limit comes first, so with no options the -1 it yields is raised to 0.
    index = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    if (std::exchange(_value, index) != index) {
        ShowCaption();
        OnValueChanged(index);
    }
}

void Dropdown::Open() {
    if (_list || !_template) {
        return;
    }
    _list = &Instantiate(_template->GetObject(), &GetObject());
    Toggle* model = _list->GetInChildren<Toggle>();
    for (int i = 0; model && i < static_cast<int>(_options.size()); ++i) {
        Toggle& item = Instantiate(*model, model->GetObject().Parent());
        item.SetIsOn(i == _value);
        if (Text* label = item.GetObject().GetInChildren<Text>()) {
            label->SetText(_options[i]);
        }
        item.OnClick.Add(this, [this, i] {
            // Closed first, so listeners of OnValueChanged find no open list and may open a new
            // one.
            Close();
            SetValue(i);
        });
    }
    if (model) {
        // Removed at once, so that the model is not laid out as an extra row by Rebuild.
        model->GetObject().DestroyNow();
    }
    _list->SetActive(true);
    LayoutController::Rebuild(*_list);
}

void Dropdown::Close() {
    // Clears _list first, so a repeated Close does nothing. An item's own click also comes through
    // here and reads its captured index afterwards, so the list must outlive this call.
    if (Object* list = std::exchange(_list, nullptr)) {
        list->Destroy();
    }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        PlaySound();
        Open();
    }
}

void Dropdown::ShowCaption() {
    if (_caption) {
        // The value may come from content and lie outside the options, which shows as an empty
        // caption.
        _caption->SetText(_value >= 0 && _value < static_cast<int>(_options.size()) ? _options[_value] : "");
    }
}

} // namespace bb
