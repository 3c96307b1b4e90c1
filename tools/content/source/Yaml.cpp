/*
 * Parses YAML text into a Data tree in which each value knows its file and line. ParseYaml lets
 * yaml-cpp send its events to a TreeBuilder, which keeps the containers still being read on the
 * stack _open. Scalars, aliases and closed containers all pass through Finish, which attaches them
 * to the innermost open container or makes them the root.
 */
#include "content/source/Yaml.h"

#include <map>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "content/source/SourceError.h"

namespace bb {
namespace {

// Grows a Data tree from the parser's events.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(const std::string& file) : _file(std::make_shared<const std::string>(file)) {}

    Data Root;

private:
    struct OpenContainer {
        Data Value;
        YAML::anchor_t Anchor;
        // In a map, keys and values arrive by turns; this holds the key whose value is still to
        // come.
        std::optional<Data> Key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Finish(At(mark, {}), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is recorded only when its value is finished, so an alias inside that value
        // does not find it.
        if (!_anchored.contains(anchor)) {
            throw SourceError(At(mark, {}), "an alias cannot stand inside its own anchor");
        }
        Finish(_anchored[anchor], YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // yaml-cpp gives the tag "?" to plain scalars without a tag. Quoted ones stay text, so
        // "12" in quotes is not taken for a number.
        const bool unquoted = tag == "?";
        Finish(At(mark, unquoted ? Data::Plain(text) : Data::String(text)), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({At(mark, Data::List()), anchor, {}});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({At(mark, Data::Map()), anchor, {}});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Data At(const YAML::Mark& mark, Data value) const {
        // The parser counts lines from 0, people from 1.
        value.Place = {_file, mark.line + 1};
        return value;
    }

    void Close() {
        OpenContainer closed = std::move(_open.back());
        // The container has to leave the stack first, so that Finish sees its parent on top.
        _open.pop_back();
        Finish(std::move(closed.Value), closed.Anchor);
    }

    void Finish(Data value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            _anchored[anchor] = value;
        }
        if (_open.empty()) {
            Root = std::move(value);
            return;
        }
        OpenContainer& parent = _open.back();
        if (parent.Value.IsList()) {
            parent.Value.Add(std::move(value));
        } else if (parent.Key) {
            value.Place = parent.Key->Place;
            parent.Value.Set(parent.Key->Text(), std::move(value));
            parent.Key.reset();
        } else if (!value.IsScalar()) {
            throw SourceError(value, "a key must be a plain name (inside braces, put \"${name}\" in quotes)");
        } else if (parent.Value.Find(value.Text()) != nullptr) {
            // The check happens when the key arrives, before its value is read.
            throw SourceError(value, "the key '" + value.Text() + "' is given twice");
        } else {
            parent.Key = std::move(value);
        }
    }

    std::shared_ptr<const std::string> _file;
    std::vector<OpenContainer> _open;
    std::map<YAML::anchor_t, Data> _anchored;
};

} // namespace

Data ParseYaml(const std::string& text, const std::string& file) {
    std::istringstream stream(text);
    TreeBuilder builder(file);
    try {
        // Only the first document is read. Text that holds none leaves Root null.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw SourceError(file, error.mark.line + 1, error.msg);
    }
    return std::move(builder.Root);
}

} // namespace bb
