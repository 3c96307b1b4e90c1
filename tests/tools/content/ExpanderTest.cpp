/*
 * Expands short authored YAML against a small set of templates and assets and compares the result,
 * as JSON text, with YAML that spells the same objects out in full. The fixture adds TEMPLATES as
 * overrides to a library made on an empty temporary folder, and each case then gets an expander of
 * its own over that library.
 */
#include <gtest/gtest.h>

#include "content/source/Expander.h"
#include "content/source/Yaml.h"
#include "engine/core/Json.h"
#include "engine/storage/TemporaryFolder.h"

namespace bb {
namespace {

constexpr const char* TEMPLATES = R"(
assets:
  Small: {type: Crate, Size: {Width: 1, Height: 2}, Loot: [a, b]}
  Tall: {like: Small, Size: {Height: 9}, Loot: [c]}
templates:
  Box:
    Body: {Mass: 1, Shape: {Width: 2, Height: 3}, Points: [1, 2]}
    Sound: {}
    children: [{name: Lid, Hinge: {Angle: 0}, children: [{name: Knob}]}]
  Sign:
    params: {word: hello, biome: wood, extras: , size: }
    Label: {Word: $word, Picture: "art/${biome}/sign", Size: $size, Price: $5}
    children: [$extras]
  CaveSign: {use: Sign, biome: cave}
  Dot: {}
)";

std::string Canonical(const std::string& yaml) {
    return Json::ToText(ParseYaml(yaml, "expected"));
}

class ExpanderTest : public testing::Test {
protected:
    ExpanderTest() { Library.AddOverrides(ParseYaml(TEMPLATES, SourceLibrary::OVERRIDES_FILE)); }

    // Declared before the library, since members are built in order and the library's initialiser
    // needs this path.
    TemporaryFolder Empty;
    SourceLibrary Library{Empty.Path()};
};

TEST_F(ExpanderTest, TurnsWhatAuthorsWriteIntoPlainObjects) {
    // An empty value takes away what the template has (Mass, Sound, Knob) but adds an empty
    // component where it has none (Glow). Maps merge, so Width becomes 5 and Height stays 3; lists
    // such as Points are replaced, while children are appended. $5 stays, as no parameter has that
    // name. The middle of three repeats is lifted by the whole arc: x is 10 + 2, y is 1 + 4.
    const std::pair<const char*, const char*> cases[] = {
        {"[{use: Box, name: Chest, Body: {Mass: , Shape: {Width: 5}, Points: [7]}, Sound: , children: [{use: Dot}]}]",
         "[{Body: {Shape: {Width: 5, Height: 3}, Points: [7]},"
         "  children: [{name: Lid, Hinge: {Angle: 0}, children: [{name: Knob}]}, {name: Dot}], name: Chest}]"},
        {"[{use: Box, Body: , Sound: , with: {Lid/Knob: , Lid: {Hinge: {Angle: 9}, Glow: }}}]",
         "[{children: [{name: Lid, Hinge: {Angle: 9}, children: [], Glow: {}}], name: Box}]"},
        {"[{use: Sign}]", "[{Label: {Word: hello, Picture: art/wood/sign, Price: $5}, children: [], name: Sign}]"},
        {"[{use: CaveSign, word: bye, size: [1, 2], extras: [{use: Dot}, {use: Dot}]}]",
         "[{Label: {Word: bye, Picture: art/cave/sign, Size: [1, 2], Price: $5},"
         "  children: [{name: Dot}, {name: Dot}], name: CaveSign}]"},
        {"[{at: [10, 1], repeat: {count: 3, step: [2, 0], arc: 4}}]",
         "[{at: [10.0, 1.0]}, {at: [12.0, 5.0]}, {at: [14.0, 1.0]}]"},
        {"[{at: [10, 1], each: [[1, 1], {name: Odd, repeat: 2}]}]",
         "[{at: [11.0, 2.0]}, {at: [10, 1], name: Odd}, {at: [10, 1], name: Odd}]"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(Json::ToText(Expander(Library).Objects(ParseYaml(written, "case"))), Canonical(expected)) << written;
    }
}

TEST_F(ExpanderTest, AnAssetCanBeLikeAnother) {
    const Data tall = Expander(Library).Entry({EntryKind::Asset, "Tall"}, *Library.Find(EntryKind::Asset, "Tall"));

    // Width 1 comes from Small and Height 9 from Tall, whose Loot replaces the inherited list.
    EXPECT_EQ(Json::ToText(tall), Canonical("{type: Crate, Size: {Width: 1, Height: 9}, Loot: [c]}"));
}

} // namespace
} // namespace bb
