#pragma once

namespace bb {

class Data;

// Gives each saved pickup of a level that has no key one character as its key, as the level is made from its source:
// per item, counting up from the pickup's first character in the order of the file. Adding a pickup before others
// therefore shifts their keys, and so what saves hold: write out the keys of those that must last.
void GivePickupKeys(Data& objects);

} // namespace bb
