/*
 * Walks a template's body and puts parameter values in, in two ways: `${name}` is replaced within
 * a longer text, and an item that is `$name` as a whole becomes the parameter's data, which may be
 * a map or a list. An unknown name throws SourceError.
 */
#include "content/source/Parameters.h"

#include <cctype>

#include "content/source/SourceError.h"

namespace bb {
namespace {

const Data& Parameter(const std::string& name, const Data& parameters, const Data& at) {
    const Data* value = parameters.Find(name);
    if (value == nullptr) {
        throw SourceError(at, "the template has no parameter '" + name + "'");
    }
    return *value;
}

bool IsParameter(const Data& value) {
    const std::string& text = value.Text();
    // `$5` stays plain text, for want of a lower-case letter.
    return text.size() > 1 && text[0] == '$' && std::islower(static_cast<unsigned char>(text[1])) != 0;
}

void FillInText(Data& value, const Data& parameters) {
    std::string text = value.Text();
    for (std::size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
        const std::size_t end = text.find('}', start);
        const Data& parameter = Parameter(text.substr(start + 2, end - start - 2), parameters, value);
        text.replace(start, end == std::string::npos ? end : end - start + 1, parameter.Text());
        // Skips what was put in, so a `${` inside a parameter's text is not filled in again.
        start += parameter.Text().size();
    }
    const SourcePlace place = value.Place;
    value = Data::Plain(std::move(text));
    value.Place = place;
}

} // namespace

void FillInParameters(Data& tree, const Data& parameters) {
    if (tree.Text().find("${") != std::string::npos) {
        FillInText(tree, parameters);
    }
    // Backwards, so that an erased item does not shift those still to come.
    for (std::size_t index = tree.Size(); index-- > 0;) {
        Data& item = tree.Items()[index];
        if (!IsParameter(item)) {
            FillInParameters(item, parameters);
            continue;
        }
        item = Parameter(item.Text().substr(1), parameters, item);
        // A null parameter takes its key or list item away, so a default of null makes it
        // optional.
        if (item.IsNull() && tree.IsMap()) {
            tree.Erase(std::string(tree.KeyAt(index)));
        } else if (item.IsNull()) {
            tree.Items().erase(tree.Items().begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

} // namespace bb
