/*
 * Looks up the current level's type in a table of messages and sends the match, or the default.
 */
#include "screens/results/MessageByLevelType.h"

#include "engine/ui/GameEventMessage.h"
#include "levels/Level/LevelManager.h"

namespace bb {

void MessageByLevelType::Describe(Type<MessageByLevelType>& type) {
    type.Field("_messages", &MessageByLevelType::_messages)
        .Field("_otherwise", &MessageByLevelType::_otherwise, Required)
        .Action("Send", &MessageByLevelType::Send);
}

void MessageByLevelType::Send() const {
    const LevelInfo* level = LevelManager::CurrentLevel();
    // Having no current level is treated like having an unlisted type: both end at the default
    // message.
    const auto special = level ? _messages.find(level->Type) : _messages.end();
    GameEventMessage::Send(special == _messages.end() ? _otherwise : special->second);
}

} // namespace bb
