/*
 * Works out the copies of a written object. CopiesOf() looks for `each` first, and Each() hands
 * its results back to CopiesOf(), so a `repeat` on the same object is applied to the variants: two
 * offsets and a repeat of 3 give six objects. Take() removes the key being handled, or the
 * recursion would not end.
 */
#include "content/source/Copies.h"

#include <algorithm>

#include "content/source/Merge.h"
#include "content/source/SourceError.h"

namespace bb {
namespace {

constexpr std::int64_t MAX_COPIES = 1000;

struct Point {
    double X = 0;
    double Y = 0;
};

Point ReadPoint(const Data& data) {
    if (data.IsNull()) {
        return {};
    }
    if (!data.IsList() || data.Size() != 2 || !data.Items()[0].ToNumber() || !data.Items()[1].ToNumber()) {
        throw SourceError(data, "expected [x, y]");
    }
    return {*data.Items()[0].ToNumber(), *data.Items()[1].ToNumber()};
}

Data Moved(Data object, Point offset) {
    // An object without `at` starts from [0, 0].
    const Point start = ReadPoint(object["at"]);
    Data at = Data::List();
    at.Place = object.Place;
    at.Add(Data::Number(static_cast<float>(start.X + offset.X)));
    at.Add(Data::Number(static_cast<float>(start.Y + offset.Y)));
    object.Set("at", std::move(at));
    return object;
}

Data Take(Data& object, std::string_view key) {
    Data value = object[key];
    object.Erase(key);
    return value;
}

std::vector<Data> Each(Data object) {
    const Data variants = Take(object, "each");
    if (!variants.IsList()) {
        throw SourceError(variants, "'each' takes a list of [x, y] offsets or of overrides");
    }
    std::vector<Data> copies;
    for (const Data& variant : variants.Items()) {
        Data copy = variant.IsMap() ? object : Moved(object, ReadPoint(variant));
        if (variant.IsMap()) {
            Merge(copy, variant);
        }
        std::ranges::move(CopiesOf(std::move(copy)), std::back_inserter(copies));
    }
    return copies;
}

std::vector<Data> Repeat(Data object) {
    const Data repeat = Take(object, "repeat");
    // The -1 sends a missing or unreadable count into the range check below.
    const std::int64_t count = (repeat.IsMap() ? repeat["count"] : repeat).ToInteger().value_or(-1);
    const bool hasArc = repeat["arc"].ToNumber().has_value();
    const bool hasStep = repeat.Find("step") != nullptr;
    // An `arc` that is not a number is not counted, which leaves the map too large and gets it
    // refused.
    const std::size_t knownKeys = 1 + std::size_t{hasArc} + std::size_t{hasStep};
    if (count < 0 || count > MAX_COPIES || repeat.Size() > knownKeys) {
        throw SourceError(repeat, "'repeat' takes a count, or {count: N, step: [x, y], arc: HEIGHT}");
    }
    const Point step = ReadPoint(repeat["step"]);
    const double height = repeat["arc"].ToNumber().value_or(0);
    std::vector<Data> copies;
    for (std::int64_t copy = 0; copy < count; ++copy) {
        const auto index = static_cast<double>(copy);
        // A single copy has no span to divide by, and stays at the start.
        const double along = count > 1 ? index / static_cast<double>(count - 1) : 0;
        // A parabola that is 0 at both ends and `height` in the middle: five copies with an arc of
        // 2 rise by 0, 1.5, 2, 1.5 and 0.
        const double rise = 4 * height * along * (1 - along);
        copies.push_back(hasStep || hasArc ? Moved(object, {step.X * index, step.Y * index + rise}) : object);
    }
    return copies;
}

} // namespace

std::vector<Data> CopiesOf(Data object) {
    if (object.Find("each") != nullptr) {
        return Each(std::move(object));
    }
    if (object.Find("repeat") != nullptr) {
        return Repeat(std::move(object));
    }
    std::vector<Data> single;
    single.push_back(std::move(object));
    return single;
}

} // namespace bb
