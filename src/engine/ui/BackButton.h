#pragma once

namespace bb {

// Hides the newest popup if it allows that and nothing covers it; else clicks the front-most button in reach that
// answers the back button.
void PressBackButton();

} // namespace bb
