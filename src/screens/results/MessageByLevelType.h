#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "levels/Level/LevelInfo.h"

namespace bb {

// Sends a message that depends on the kind of the current level: how one result leads to different views.
class MessageByLevelType final : public Component {
public:
    static void Describe(Type<MessageByLevelType>& type);

    void Send() const;

private:
    std::map<LevelInfo::LevelType, std::string> _messages;
    std::string _otherwise;
};

} // namespace bb
