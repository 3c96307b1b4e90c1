/*
 * Checks how a struct that lists its fields in Describe is written as JSON and filled from it, and
 * how enum values are matched to names. Basket holds a list of baskets, so nesting is covered too.
 * Its member defaults serve as markers: a field that still has its default after filling was not
 * touched.
 */
#include "engine/core/Json.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

enum class Mood { Calm, VeryCross = 40 };

struct Basket {
    static void Describe(Type<Basket>& type) {
        type.Field("Name", &Basket::Name)
            .Field("Count", &Basket::Count)
            .Field("Weight", &Basket::Weight)
            .Field("Mood", &Basket::Temper)
            .Field("Inner", &Basket::Inner);
    }

    std::string Name = "wicker";
    int Count = 3;
    float Weight = 1;
    Mood Temper = Mood::VeryCross;
    std::vector<Basket> Inner;
};

TEST(RecordTest, WritesCompactlyInFieldOrder) {
    // Count and Mood are not given and keep their defaults. The single inner basket is all
    // defaults, and its weight of 1 is written as 1.0 while 0.1f comes out as 0.1.
    const Basket basket{.Name = "a\"ő", .Weight = 0.1f, .Inner = {{}}};
    EXPECT_EQ(Json::Write(basket), R"({"Name":"a\"ő","Count":3,"Weight":0.1,"Mood":40,"Inner":[)"
                                   R"({"Name":"wicker","Count":3,"Weight":1.0,"Mood":40,"Inner":[]}]})");
}

TEST(RecordTest, FillsOnlyTheFieldsPresent) {
    Basket basket;
    ASSERT_TRUE(Json::Fill(R"({"Count":7,"Unknown":1,"Name":null})", basket));
    EXPECT_EQ(basket.Count, 7);
    EXPECT_EQ(basket.Name, "wicker");
}

TEST(RecordTest, ABadTextChangesNothing) {
    // An unknown field is otherwise ignored, but one nested 5000 deep makes the whole text fail.
    const std::string deep = R"({"Name":"x","Other":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    for (const std::string text :
         {"", "null", "[]", R"({"Name":"x")", R"({"Name":"x","Count":"many"})", R"({"Name":"x","Count":99999999999})",
          R"({"Name":"x","Weight":1e300})", deep.c_str()}) {
        Basket basket;
        EXPECT_FALSE(Json::Fill(text, basket)) << text.substr(0, 40);
        // Several texts hold a good Name before the faulty part, so "wicker" shows that nothing is
        // applied until all of it has been accepted.
        EXPECT_EQ(basket.Name, "wicker");
    }
}

TEST(RecordTest, EnumsAreKnownByName) {
    EXPECT_EQ(EnumNames::Of<Mood>().Listed(), "Calm, VeryCross");
    EXPECT_EQ(EnumNamed<Mood>("very-cross"), Mood::VeryCross);
    // A value without a name is given as its number.
    EXPECT_EQ(EnumName(static_cast<Mood>(3)), "3");
}

} // namespace
} // namespace bb
