/*
 * Groups checked entries by the first bundle of their location, writes one zip archive per bundle
 * in parallel, and then lists the results in a catalogue. Each archive carries a digest of its
 * contents as its comment, which a later run compares to decide whether the file must be
 * rewritten. Stale bundle files go once the catalogue knows the current ones, and the catalogue
 * itself is written last.
 */
#include "content/pack/BundleWriter.h"

#include <filesystem>

#include <fmt/core.h>
#include <zip.h>

#include "content/source/Parallel.h"
#include "engine/content/Bundle.h"
#include "engine/content/Catalogue.h"
#include "engine/content/ContentError.h"
#include "engine/content/Sha256.h"
#include "engine/storage/Files.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using Members = std::vector<const CheckedEntry*>;

// 1 January 1980, the earliest date that an archive can hold.
constexpr zip_uint16_t FIXED_DATE = (1U << 5U) | 1U;
// A Unix mode sits in the upper 16 bits: a regular file with permissions 0644, whatever the media
// file on disk has.
constexpr zip_uint32_t FIXED_ATTRIBUTES = 0100644U << 16U;

// Stands for everything that goes into a bundle; a media file is named after the digest of its source.
std::string RecipeOf(const Members& members) {
    std::string recipe;
    for (const CheckedEntry* entry : members) {
        recipe += Bundle::EntryMember(entry->Location.Kind, entry->Location.PrimaryKey);
        recipe += entry->Bytes;
        recipe += fs::path(entry->MediaPath).filename();
    }
    return Sha256(recipe);
}

// A file that is missing or is no zip archive opens as null and counts as different, so it gets
// written. Closing with zip_discard leaves the file untouched.
bool IsMadeFrom(const std::string& path, const std::string& recipe) {
    const Archive archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr), &zip_discard);
    const char* comment = archive ? zip_get_archive_comment(archive.get(), nullptr, ZIP_FL_ENC_RAW) : nullptr;
    return comment != nullptr && comment == recipe;
}

// Takes over the source: a successful zip_file_add hands it to the archive, and after a failure it
// has to be freed here. A null source is reported through the same error.
void AddMember(zip_t* archive, const std::string& name, zip_source_t* source, zip_int32_t compression) {
    const zip_int64_t added = source != nullptr ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) {
        zip_source_free(source);
        throw ContentError(fmt::format("cannot pack {}: {}", name, zip_strerror(archive)));
    }
    const auto index = static_cast<zip_uint64_t>(added);
    zip_set_file_compression(archive, index, compression, 1);
    // Otherwise libzip would store the time of packing or of the media file, and equal entries
    // would give different bytes.
    zip_file_set_dostime(archive, index, 0, FIXED_DATE, 0);
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, FIXED_ATTRIBUTES);
}

void WriteArchive(const std::string& path, const Members& members, const std::string& recipe) {
    Archive archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), &zip_discard);
    if (!archive) {
        throw ContentError(fmt::format("cannot create {}", path));
    }
    zip_t* zip = archive.get();
    for (const CheckedEntry* entry : members) {
        const std::string& name = entry->Location.PrimaryKey;
        // The buffer is not copied and is read only by zip_close, so the entries must stay alive
        // and unchanged until then.
        AddMember(zip, Bundle::EntryMember(entry->Location.Kind, name),
                  zip_source_buffer(zip, entry->Bytes.data(), entry->Bytes.size(), 0), ZIP_CM_DEFLATE);
        if (!entry->MediaPath.empty()) {
            AddMember(zip, Bundle::MediaMember(name), zip_source_file(zip, entry->MediaPath.c_str(), 0, 0),
                      ZIP_CM_STORE);
        }
    }
    zip_set_archive_comment(zip, recipe.data(), static_cast<zip_uint16_t>(recipe.size()));
    // This is where the members are compressed and written. On failure the archive stays open, so
    // its error can still be read and the unique_ptr discards it; on success it is already freed,
    // hence the release below.
    if (zip_close(zip) != 0) {
        throw ContentError(fmt::format("cannot write {}: {}", path, zip_strerror(zip)));
    }
    static_cast<void>(archive.release());
}

BundleInfo WriteBundle(const std::string& name, const Members& members, const std::string& folder) {
    const std::string path = fmt::format("{}/{}", folder, BundleFileName(name));
    const std::string recipe = RecipeOf(members);
    if (!IsMadeFrom(path, recipe)) {
        WriteArchive(path, members, recipe);
    }
    const std::string bytes = Files::Read(path).value_or("");
    return {name, std::ssize(bytes), Sha256(bytes)};
}

void RemoveUnlisted(const Catalogue& catalogue, const std::string& folder) {
    for (const fs::path& path : fs::directory_iterator(folder)) {
        // Only a name that BundleFileName would give for the same stem counts as a bundle; other
        // files stay.
        if (path.filename() == BundleFileName(path.stem().string()) && catalogue.FindBundle(path.stem()) == nullptr) {
            Files::Remove(path);
        }
    }
}

} // namespace

void WriteBundles(const std::vector<CheckedEntry>& entries, const std::string& folder) {
    Catalogue catalogue;
    std::map<std::string, Members> byBundle;
    for (const CheckedEntry& entry : entries) {
        // Each entry needs at least one bundle, and the first is the one it is packed in. The
        // pointers lead into the caller's vector.
        byBundle[entry.Location.Bundles.front()].push_back(&entry);
        catalogue.Add(entry.Location);
    }
    fs::create_directories(folder);
    const std::vector<std::pair<std::string, Members>> bundles(byBundle.begin(), byBundle.end());
    std::vector<BundleInfo> written(bundles.size());
    ForEachInParallel(bundles.size(), [&](std::size_t index) {
        // Each worker fills only its own slot, so no lock is needed and the catalogue gets the
        // bundles in name order.
        written[index] = WriteBundle(bundles[index].first, bundles[index].second, folder);
    });
    for (BundleInfo& bundle : written) {
        catalogue.Add(std::move(bundle));
    }
    RemoveUnlisted(catalogue, folder);
    if (!Files::Write(fmt::format("{}/{}", folder, Catalogue::FILE_NAME), catalogue.ToJson())) {
        throw ContentError("cannot write the catalogue");
    }
}

} // namespace bb
