#pragma once

#include <cstddef>

namespace bb {

// The software rasteriser's compiler is a library of which some 47 MiB of code is read into memory while it builds
// the code for the drawing states, and which hardly runs once they are built. This gives those pages back to the
// system, which reads them again from the file, from memory where it keeps it, whenever the compiler runs next:
// nothing is lost, as only pages that hold the file unchanged are given back. Answers the bytes of code, resident or
// not, that it covered.
std::size_t GiveBackCompilerCode();

} // namespace bb
