#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsSenderFor.h"

namespace bb {

// Opens the store page of one of our other games.
class Crosspromo final : public Component {
public:
    struct CrosspromoLink {
        static void Describe(Type<CrosspromoLink>& type);

        std::string GameLink;
        CrosspromoGames Game = CrosspromoGames::Pellik;
    };

    static void Describe(Type<Crosspromo>& type);

    // False when there is no link for it.
    bool OpenGameLink(CrosspromoGames game) const;
    void OpenOstrel() const { OpenGameLink(CrosspromoGames::Ostrel); }

private:
    std::vector<CrosspromoLink> _crosspromoLinks;
};

} // namespace bb
