/*
 * Builds an entry's tree by one of three routes, which Make() picks: a media file is described as
 * a Sprite or an AudioClip, a gathered definition is filled from the library's colours or texts,
 * and the rest goes through an Expander. Converted files come from the cache, and only their paths
 * are passed on.
 */
#include "content/source/EntryMaker.h"

#include <span>

#include "content/source/Expander.h"
#include "content/source/Languages.h"
#include "engine/core/Json.h"
#include "engine/storage/Files.h"

namespace bb {
namespace {

Data AssetOfType(std::string type) {
    Data asset;
    asset.Set("type", Data::String(std::move(type)));
    return asset;
}

Data ListOf(std::span<const double> numbers) {
    Data list;
    for (const double number : numbers) {
        list.Add(Data::Number(number));
    }
    return list;
}

} // namespace

MadeEntry EntryMaker::Make(const EntryId& id, const Definition& definition, Pictures pictures) const {
    if (const std::string& file = definition.MediaFile; !file.empty()) {
        MadeEntry entry = file.ends_with(".svg") ? MakePicture(file, pictures) : MakeSound(file);
        // The trees made from media have no place of their own yet.
        entry.Tree.Place = definition.Written.Place;
        return entry;
    }
    if (definition.IsGathered) {
        // A gathered entry whose name is no language's asset is the palette.
        const auto language = std::ranges::find(SOURCE_LANGUAGES, id.second, &SourceLanguage::Asset);
        return {language == SOURCE_LANGUAGES.end() ? MakePalette() : MakeTable(language->Code), {}, {}};
    }
    // A new expander for each entry keeps UsedTemplates() to what this entry used; the set is
    // complete only once Entry() has run.
    Expander expander(_library);
    Data tree = expander.Entry(id, definition);
    return {std::move(tree), {}, expander.UsedTemplates()};
}

MadeEntry EntryMaker::MakePicture(const std::string& file, Pictures pictures) const {
    const Svg svg = Svg::Parse(file, Files::Read(file).value_or(""), _library.Colours());
    Data sprite = AssetOfType("Sprite");
    sprite.Set("Size", ListOf(svg.Size));
    sprite.Set("Pivot", ListOf(svg.Pivot));
    sprite.Set("Border", ListOf(svg.Border));
    sprite.Set("Density", Data::Number(svg.Density));
    sprite.Set("Repeat", Data::Bool(svg.Repeat));
    // With Pictures::Describe the path stays empty and no conversion is run; the sprite's fields
    // come from the parsed SVG alone.
    return {std::move(sprite), pictures == Pictures::Convert ? _cache.ConvertedPicture(file, svg) : "", {}};
}

MadeEntry EntryMaker::MakeSound(const std::string& file) const {
    // Converted whatever the caller asked of pictures, since the length is known only from the
    // conversion.
    const MediaCache::Sound sound = _cache.ConvertedSound(file, Files::Read(file).value_or(""));
    Data clip = AssetOfType("AudioClip");
    clip.Set("Length", Data::Number(sound.Length));
    return {std::move(clip), sound.Path, {}};
}

Data EntryMaker::MakePalette() const {
    Data palette = AssetOfType("Palette");
    Data& colours = palette.Set("Colors", Data::Map());
    for (const auto& [name, colour] : _library.Colours()) {
        colours.Set(name, Data::String(colour));
    }
    return palette;
}

Data EntryMaker::MakeTable(std::string_view languageCode) const {
    Data rows = Data::List();
    for (const auto& [key, translations] : _library.Texts()) {
        Data& row = rows.Add(Data::Map());
        row.Set("Key", Data::String(key));
        row.Set("Text", Data::String(translations[languageCode].Text()));
    }
    Data table = AssetOfType("TextAsset");
    // The table travels as JSON inside one string: a list of maps with `Key` and `Text`.
    table.Set("Text", Data::String(Json::ToText(rows)));
    return table;
}

} // namespace bb
