/*
 * Finds the link for a game, reports the opening and opens the address.
 */
#include "services/crosspromo/Crosspromo.h"

#include "engine/device/Application.h"
#include "services/analytics/AnalyticsSender.h"

namespace bb {

void Crosspromo::CrosspromoLink::Describe(Type<CrosspromoLink>& type) {
    type.Field("GameLink", &CrosspromoLink::GameLink, Required).Field("Game", &CrosspromoLink::Game);
}

void Crosspromo::Describe(Type<Crosspromo>& type) {
    type.Field("crosspromoLinks", &Crosspromo::_crosspromoLinks)
        .Action("OpenGameLink", &Crosspromo::OpenGameLink)
        .Action("OpenOstrel", &Crosspromo::OpenOstrel);
}

bool Crosspromo::OpenGameLink(CrosspromoGames game) const {
    // If a game is listed twice, the first entry is used.
    const auto link = std::ranges::find(_crosspromoLinks, game, &CrosspromoLink::Game);
    if (link == _crosspromoLinks.end()) {
        return false;
    }
    // Reported first, since opening the address can take the player out of the game. Without a
    // sender the page still opens.
    if (AnalyticsSender::Instance) {
        AnalyticsSender::Instance->ForCrosspromo.SendCrossPromoOpened(game);
    }
    Application::OpenUrl(link->GameLink);
    return true;
}

} // namespace bb
