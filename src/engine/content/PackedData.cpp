/*
 * Turns a tree of data into compact bytes and back. Packer and Unpacker walk the tree in the same
 * order, depth first, so a change to what one writes needs the same change in what the other
 * reads. Each builds its own list of files as it goes, and an index means the same on both sides
 * because the lists grow in step. Reading throws ContentError when a number or length does not fit
 * the bytes that are left.
 */
#include "engine/content/PackedData.h"

#include <algorithm>

#include "engine/content/ContentError.h"

// A value is: kind, file, line, then its text or its items (a map's with their keys). Numbers take seven bits a byte,
// lowest first. A file is an index into the files met so far; the index past the end is followed by a new name.

namespace bb {
namespace {

constexpr unsigned DIGIT_BITS = 7;
constexpr unsigned MORE_DIGITS = 1U << DIGIT_BITS;
constexpr unsigned NUMBER_BITS = 32;
constexpr int DEEPEST_NESTING = 200;

class Packer {
public:
    explicit Packer(std::string_view sourceFolder) : _sourceFolder(sourceFolder) {}

    void Value(const Data& data) {
        Number(static_cast<std::size_t>(data.GetKind()));
        File(data.Place.File.get());
        Number(static_cast<std::size_t>(data.Place.Line));
        if (!data.IsList() && !data.IsMap()) {
            Text(data.Text());
            return;
        }
        Number(data.Size());
        for (std::size_t index = 0; index < data.Size(); ++index) {
            if (data.IsMap()) {
                Text(data.KeyAt(index));
            }
            Value(data.Items()[index]);
        }
    }

    std::string Bytes;

private:
    void Number(std::size_t number) {
        // 300 becomes the bytes 172 and 2: its low seven bits, 44, plus the 128 that says more
        // follows, then 300 >> 7.
        for (; number >= MORE_DIGITS; number >>= DIGIT_BITS) {
            Bytes.push_back(static_cast<char>(number | MORE_DIGITS));
        }
        Bytes.push_back(static_cast<char>(number));
    }

    void Text(std::string_view text) {
        Number(text.size());
        Bytes.append(text);
    }

    void File(const std::string* file) {
        // Compared by pointer and not by text. The first file is written as 0 and its name, and
        // later values from it as 0 alone.
        const auto known = std::ranges::find(_files, file);
        Number(static_cast<std::size_t>(known - _files.begin()));
        if (known == _files.end()) {
            _files.push_back(file);
            const std::string_view name = file != nullptr ? *file : std::string_view();
            Text(name.substr(name.starts_with(_sourceFolder) ? _sourceFolder.size() : 0));
        }
    }

    std::string_view _sourceFolder;
    std::vector<const std::string*> _files;
};

class Unpacker {
public:
    explicit Unpacker(std::string_view bytes) : _rest(bytes) {}

    Data Value(int depth) {
        const std::size_t kind = Number();
        // The kind is checked before it is used, and the depth so that nested lists cannot use up
        // the stack.
        Require(kind <= static_cast<std::size_t>(Data::Kind::Map) && depth < DEEPEST_NESTING);
        Data data(static_cast<Data::Kind>(kind), {});
        // The braces fix the order: the file is read before the line.
        SourcePlace place = {File(), static_cast<int>(Number())};
        if (data.IsList()) {
            // A count that is too large ends in an error, since every value takes bytes and they
            // run out.
            for (std::size_t left = Number(); left > 0; --left) {
                data.Add(Value(depth + 1));
            }
        } else if (data.IsMap()) {
            for (std::size_t left = Number(); left > 0; --left) {
                const std::string_view key = Text();
                data.Set(key, Value(depth + 1));
            }
        } else {
            data = Data(data.GetKind(), std::string(Text()));
        }
        // Set last, because the text case replaces the whole value, place included.
        data.Place = std::move(place);
        return data;
    }

private:
    static void Require(bool condition) {
        if (!condition) {
            throw ContentError("an entry of the bundle is malformed");
        }
    }

    std::size_t Number() {
        std::size_t number = 0;
        for (unsigned shift = 0;; shift += DIGIT_BITS) {
            // Allows five bytes at most, with shifts of 0, 7, 14, 21 and 28.
            Require(!_rest.empty() && shift < NUMBER_BITS);
            const std::size_t digit = static_cast<unsigned char>(_rest.front());
            _rest.remove_prefix(1);
            number |= (digit % MORE_DIGITS) << shift;
            if (digit < MORE_DIGITS) {
                return number;
            }
        }
    }

    std::string_view Text() {
        const std::size_t length = Number();
        Require(length <= _rest.size());
        const std::string_view text = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return text;
    }

    std::shared_ptr<const std::string> File() {
        const std::size_t index = Number();
        Require(index <= _files.size());
        if (index == _files.size()) {
            const std::string_view name = Text();
            // An empty name stands for a value without a file, as Packer writes it.
            _files.push_back(name.empty() ? nullptr : std::make_shared<const std::string>(name));
        }
        return _files[index];
    }

    std::string_view _rest;
    std::vector<std::shared_ptr<const std::string>> _files;
};

} // namespace

std::string PackData(const Data& data, std::string_view sourceFolder) {
    Packer packer(sourceFolder);
    packer.Value(data);
    // A plain return would copy a member of a local, hence the move.
    return std::move(packer.Bytes);
}

Data UnpackData(std::string_view bytes) {
    return Unpacker(bytes).Value(0);
}

} // namespace bb
