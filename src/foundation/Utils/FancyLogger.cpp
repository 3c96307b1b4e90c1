/*
 * Builds log lines from a coloured category prefix and a message with highlights. The public
 * category methods just choose a type; DebugLog then writes the decorated line and afterwards
 * raises OnDebugLog with the undecorated message.
 */
#include "foundation/Utils/FancyLogger.h"

#include "engine/core/Log.h"
#include "foundation/Utils/ReplaceAll.h"

namespace bb {

bool FancyLogger::LogContent(const std::string& message, bool error) {
    return DebugLog(message, Type::Content, error);
}

bool FancyLogger::LogActorsMobsBots(const std::string& message, bool error) {
    return DebugLog(message, Type::ActorsBots, error);
}

bool FancyLogger::LogAddressables(const std::string& message, bool error) {
    return DebugLog(message, Type::Addressables, error);
}

bool FancyLogger::LogMultiplayer(const std::string& message, bool error) {
    return DebugLog(message, Type::Multiplayer, error);
}

bool FancyLogger::LogThirdParty(const std::string& message, bool error) {
    return DebugLog(message, Type::ThirdParty, error);
}

std::string FancyLogger::GetLog(const std::string& message, Type type, bool error) {
    // "Loaded <<boss>>" becomes "Loaded <color=white><b>boss</b></color>". Opening and closing
    // marks are replaced separately, so a caller must write them in pairs.
    const std::string edited = ReplaceAll(ReplaceAll(message, "<<", "<color=white><b>"), ">>", "</b></color>");
    // The prefix stays outside the red tag, so the category keeps its own colour on an error.
    return GetPrefix(type) + (error ? "<color=red>" + edited + "</color>" : edited);
}

std::string FancyLogger::GetPrefix(Type type) {
    switch (type) {
        case Type::Content:
            return "<color=#55aaff>CONTENT: </color>";
        case Type::ActorsBots:
            return "<color=#aaff55>ACTORS/MOBS/BOTS: </color>";
        case Type::Addressables:
            return "<color=#55ffaa>ADDRESSABLES: </color>";
        case Type::Multiplayer:
            return "<color=#ff55aa>MULTIPLAYER: </color>";
        case Type::ThirdParty:
            return "<color=#aa55ff>THIRD PARTY: </color>";
    }
    // Reached only by a value outside the enum. With no default label above, compilers can warn
    // when a new type lacks its case.
    return "";
}

bool FancyLogger::DebugLog(const std::string& message, Type type, bool error) {
    Log::Write(LogLevel::Info, GetLog(message, type, error));
    OnDebugLog(message);
    return true;
}

} // namespace bb
