/*
 * Checks observable values and the components that follow them. Setting a value notifies its
 * listeners when it really differs, and displays and hiders then update text, visibility or the
 * value itself.
 */
#include "engine/ui/Text.h"
#include "foundation/Values/ScriptableValue.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

using ValuesTest = EngineTest;

// The value starts at 0, so just the first 1 and the first NAN count. NAN never equals itself, and
// a plain comparison would announce the second one as well.
TEST_F(ValuesTest, OnlyARealChangeIsAnnounced) {
    ValueFloat value;
    int heard = 0;
    value.ValueChanged.Add([&] { ++heard; });
    for (const float next : {0.0f, 1.0f, 1.0f, NAN, NAN}) {
        value.SetValue(next);
    }
    EXPECT_EQ(heard, 2);
}

// 150 is limited to 99 before 1 is added, which shows 100; the other order would show 99. Badge
// goes by the value without the offset: at -1 the text reads x0 and Badge stays, at 0 it hides.
TEST_F(ValuesTest, DisplaysClampBeforeTheOffsetAndHideByTheBareValue) {
    Load(R"(
        assets: {Number: {type: ValueInt, _value: 150}}
        scene:
          - {name: Plain, Text: {}, ValueIntDisplay: {Value: Number, _visualAdd: 1, _formatting: "x{0}", _hideIfZero: Badge}}
          - {name: Clamped, Text: {}, ValueIntDisplayClamped: {Value: Number, _visualAdd: 1, _maxValue: 99}}
          - {name: Badge})");
    Frame();
    EXPECT_EQ(Find<Text>("Clamped").GetText(), "100");
    FindAsset<ValueInt>("Number").SetValue(-1);
    EXPECT_EQ(Find<Text>("Plain").GetText(), "x0");
    EXPECT_TRUE(Find("Badge").IsActive());
    FindAsset<ValueInt>("Number").SetValue(0);
    EXPECT_FALSE(Find("Badge").IsActive());
}

// The flag is already true when the scene loads, so the target is hidden at once and _reset sets
// the flag back to false.
TEST_F(ValuesTest, AFlagThatHidesOnceIsPutBack) {
    Load(R"(
        assets: {Flag: {type: ValueBool, _value: true}}
        scene: [{HideByScriptableValue: {_target: Target, _value: Flag, _reset: true}}, {name: Target}])");
    EXPECT_FALSE(Find("Target").IsActive());
    EXPECT_FALSE(FindAsset<ValueBool>("Flag").Value());
}

} // namespace
} // namespace bb
