#pragma once

#include <stdexcept>

namespace bb {

// Content that is missing, damaged or not to be trusted. The content service turns it into a failed handle.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bb
