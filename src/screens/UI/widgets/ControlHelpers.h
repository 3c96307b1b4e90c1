#pragma once

#include "engine/device/Haptics.h"
#include "engine/scene/Component.h"

namespace bb {

class Slider;
class Text;
class Toggle;

// Shows a slider's value as a number. The slider is that of its own object unless content names one.
class SliderValueToText final : public Component {
public:
    static void Describe(Type<SliderValueToText>& type);
    void Check(ContentCheck& check) const override;

private:
    void OnWake() override;
    void Show(float value) const;
    // None when the format is not "f" and one digit.
    std::optional<int> Decimals() const;

    Ref<Slider> _slider;
    Ref<Text> _text;
    std::string _formatting = "f2";
};

// Shows some objects while a toggle is on, and others while it is off.
class ToggleOnValueChanged final : public Component {
public:
    static void Describe(Type<ToggleOnValueChanged>& type);

private:
    void OnFirstFrame() override;
    void Apply(bool on) const;

    Ref<Toggle> _toggle;
    std::vector<Ref<Object>> _direct;
    std::vector<Ref<Object>> _inverted;
};

// Base of the components that make the control on their object vibrate.
class HapticControl : public Component {
public:
    static void Describe(Type<HapticControl>& type) { type.Field("_type", &HapticControl::_type); }

    void Play() const { Haptics::Play(_type); }

private:
    HapticPattern _type = HapticPattern::Selection;
};

class HapticButton final : public HapticControl {
    void OnFirstFrame() override;
};

class HapticToggle final : public HapticControl {
    void OnFirstFrame() override;
};

} // namespace bb
