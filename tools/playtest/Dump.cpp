/*
 * Gathers a snapshot of the running game into a Data map, with the interface's visible parts and
 * the actor's state first. DumpAll extends the map from DumpScreen with figures for the scene and
 * the rendering.
 */
#include "playtest/Dump.h"

#include "character/Actor/ActorController.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiQueries.h"

namespace bb {

Data DumpScreen() {
    std::vector<std::string> tappable;
    for (const TapTarget& target : UiQueries::Tappable()) {
        tappable.push_back(target.Name);
    }
    const ActorController* actor = ActorController::Instance;
    Data dump = Data::Map();
    dump.Set("views", WriteValue(UiQueries::VisibleViews()));
    dump.Set("popups", WriteValue(UiQueries::VisiblePopups()));
    dump.Set("texts", WriteValue(UiQueries::VisibleTexts()));
    dump.Set("tappable", WriteValue(tappable));
    // Without an actor, the state and both coordinates are null, but their keys stay in the map.
    dump.Set("state", actor ? Data::String(EnumName(actor->State())) : Data{});
    dump.Set("x", actor ? Data::Number(actor->Position().x) : Data{});
    dump.Set("y", actor ? Data::Number(actor->Position().y) : Data{});
    dump.Set("timeScale", Data::Number(Time::Scale()));
    return dump;
}

Data DumpAll() {
    Data dump = DumpScreen();
    dump.Set("objects", Data::Integer(Scenes::CountObjects()));
    // Capture has to run before DrawCalls is read, so that the count belongs to the frame just
    // drawn; if it fails, the value is null.
    dump.Set("drawCalls", Rendering::Capture() ? Data::Integer(Rendering::DrawCalls()) : Data{});
    return dump;
}

} // namespace bb
