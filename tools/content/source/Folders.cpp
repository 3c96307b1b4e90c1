/*
 * Both paths start at PROJECT_FOLDER, a string literal that the compiler joins on.
 */
#include "content/source/Folders.h"

namespace bb {

std::string ShippedSourceFolder() {
    return PROJECT_FOLDER "/content";
}

std::string DefaultMediaCache() {
    return PROJECT_FOLDER "/build/media-cache";
}

} // namespace bb
