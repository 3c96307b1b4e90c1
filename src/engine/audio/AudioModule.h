#pragma once

namespace bb {

class Runtime;
class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);
// Opens no sound card: that is the host's choice.
void StartAudio(Runtime& runtime);

} // namespace bb
