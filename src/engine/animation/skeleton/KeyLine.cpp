/*
 * Turns a written row of keys into timed values, and samples such a row at a fraction of an
 * animation's length. Reading splits the line into words, takes the options off both ends, parses
 * the times, fills in the missing ones and checks that they rise. A row of numbers is first read
 * as a row of names, and its words are converted afterwards. Sampling relies on what a successful
 * read leaves behind: at least one key, and strictly rising times. A row that failed to read has
 * no keys and must not be sampled.
 */
#include "engine/animation/skeleton/KeyLine.h"

#include "engine/core/Math.h"

namespace bb {
namespace {

// Marks a key written without `@` until its time is filled in. Written times are held to 0 to 1,
// so none can be mistaken for it.
constexpr float UNTIMED = -1;
constexpr int MOST_REPEATS = 1000;

// Runs of spaces count as one. At the last word `end` is npos: substr cuts the count to what is
// left, and the search from npos finds nothing, which ends the loop.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t start = text.find_first_not_of(' '); start != text.npos;) {
        const std::size_t end = text.find(' ', start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

std::optional<double> NumberIn(std::string text) {
    return Data(Data::Kind::Number, std::move(text)).ToNumber();
}

// Needs at least one key. The ends are settled first, so that each gap has a timed key on both
// sides: `0 5 12@.6 0` starts as 0, untimed, .6, 1, and the 5 lands halfway to .6, at .3. A lone
// untimed key gets 0.
void SpreadUntimedKeys(std::vector<NameKeys::Key>& keys) {
    if (keys.front().Time == UNTIMED) {
        keys.front().Time = 0;
    }
    if (keys.back().Time == UNTIMED) {
        keys.back().Time = 1;
    }
    std::size_t timed = 0;
    for (std::size_t next = 1; next < keys.size(); ++next) {
        if (keys[next].Time == UNTIMED) {
            continue;
        }
        for (std::size_t i = timed + 1; i < next; ++i) {
            const float share = static_cast<float>(i - timed) / static_cast<float>(next - timed);
            keys[i].Time = Lerp(keys[timed].Time, keys[next].Time, share);
        }
        timed = next;
    }
}

// With two repeats, a fraction of .75 becomes 1.5 and wraps to .5. The very end answers 1 instead
// of wrapping to 0, so that a finished row rests on its last key and not on its first.
template <class T>
float TimeInRow(const KeyLine<T>& line, float fraction) {
    return fraction >= 1 ? 1 : Repeat(fraction * static_cast<float>(line.Repeats), 1);
}

// The last key at or before the time, or the first key.
template <class T>
std::size_t KeyReached(const KeyLine<T>& line, float time) {
    std::size_t index = 0;
    while (index + 1 < line.Keys.size() && line.Keys[index + 1].Time <= time) {
        ++index;
    }
    return index;
}

// The index must not be that of the last key. Strictly rising times keep the divisor above zero.
float SlopeAfter(const NumberKeys& line, std::size_t index) {
    const auto& from = line.Keys[index];
    const auto& to = line.Keys[index + 1];
    return (to.Value - from.Value) / (to.Time - from.Time);
}

// Needs two keys or more. Where the first and last values match, both ends use the last stretch as
// `before` and the first as `after`, so the curve runs smoothly through the seam. Slopes of 10 and
// 30 give 15; a peak, a dip or a flat side gives 0.
float SlopeAt(const NumberKeys& line, std::size_t index) {
    const std::size_t last = line.Keys.size() - 1;
    const bool isEnd = index == 0 || index == last;
    if (isEnd && line.Keys.front().Value != line.Keys.back().Value) {
        return 0;
    }
    const float before = SlopeAfter(line, isEnd ? last - 1 : index - 1);
    const float after = SlopeAfter(line, isEnd ? 0 : index);
    // The harmonic mean is small enough to keep the curve between its keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

NameKeys ReadNameKeys(const Data& line, Reader& reader) {
    NameKeys result;
    std::vector<std::string> words = Words(line.Text());
    if (!words.empty() && words.front() == "linear") {
        result.Linear = true;
        words.erase(words.begin());
    }
    // A closing word such as `xylophone` has no number after its x, so it stays a key.
    if (!words.empty() && words.back().starts_with('x')) {
        if (const auto repeats = NumberIn(words.back().substr(1))) {
            result.Repeats = Clamp(RoundToInt(*repeats), 1, MOST_REPEATS);
            words.pop_back();
        }
    }
    if (words.empty()) {
        reader.Problem(line, "expected a line of keys, such as \"0 12@.3 0\"");
        return {};
    }
    for (const std::string& word : words) {
        const std::size_t at = word.find('@');
        float time = UNTIMED;
        if (at != word.npos) {
            const auto given = NumberIn(word.substr(at + 1));
            if (!given || *given < 0 || *given > 1) {
                reader.Problem(line, "the time of the key '" + word + "' is not a fraction from 0 to 1");
                return {};
            }
            time = static_cast<float>(*given);
        }
        result.Keys.push_back({time, word.substr(0, at)});
    }
    // The order is checked only after the gaps are filled, since a filled time can clash too: in
    // `1 5@0` the first key gets 0, and the second is refused for not coming later.
    SpreadUntimedKeys(result.Keys);
    for (std::size_t i = 1; i < result.Keys.size(); ++i) {
        if (result.Keys[i].Time <= result.Keys[i - 1].Time) {
            reader.Problem(line, "the key '" + words[i] + "' does not come after the one before it");
            return {};
        }
    }
    return result;
}

NumberKeys ReadNumberKeys(const Data& line, Reader& reader) {
    // A failed read has been reported already and has no keys, so the loop adds nothing and the
    // result is empty as well.
    const NameKeys words = ReadNameKeys(line, reader);
    NumberKeys result{{}, words.Repeats, words.Linear};
    for (const auto& [time, word] : words.Keys) {
        const auto value = NumberIn(word);
        if (!value) {
            reader.Problem(line, "the key '" + word + "' is not a number");
            return {};
        }
        result.Keys.push_back({time, static_cast<float>(*value)});
    }
    return result;
}

float Sample(const NumberKeys& line, float fraction) {
    const float time = TimeInRow(line, fraction);
    const std::size_t index = KeyReached(line, time);
    const auto& from = line.Keys[index];
    // The second test holds the first key's value until its time comes.
    if (index + 1 == line.Keys.size() || time <= from.Time) {
        return from.Value;
    }
    const auto& to = line.Keys[index + 1];
    const float t = InverseLerp(from.Time, to.Time, time);
    if (line.Linear) {
        return Lerp(from.Value, to.Value, t);
    }
    // A cubic Hermite curve: the slopes are per unit of time, so they are multiplied by the
    // stretch's length. For `0 10` both end slopes are 0 and only the easing is left, which gives
    // about 1.56 at a quarter of the way.
    const float bend = (1 - t) * SlopeAt(line, index) - t * SlopeAt(line, index + 1);
    return Lerp(from.Value, to.Value, t * t * (3 - 2 * t)) + t * (1 - t) * (to.Time - from.Time) * bend;
}

std::string_view Sample(const NameKeys& line, float fraction) {
    return line.Keys[KeyReached(line, TimeInRow(line, fraction))].Value;
}

} // namespace bb
