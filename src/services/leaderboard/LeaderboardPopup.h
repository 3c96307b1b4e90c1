#pragma once

#include "engine/core/Color.h"
#include "services/leaderboard/LeaderboardElementUpdater.h"

namespace bb {

class LeaderboardElement;
class LeaderboardElementDetails;
struct LeaderboardEntry;

// Lists the best players. A copy of the player's own row sticks to the edge beyond which the real one lies.
class LeaderboardPopup final : public Component {
public:
    static void Describe(Type<LeaderboardPopup>& type);

    // Goes on to LoadMe.
    Task<> LoadList();
    Task<> LoadMe();

private:
    using Stage = LeaderboardElementUpdater::Stage;

    void OnWake() override;
    void OnFirstFrame() override;
    void OnElementStageChange(Stage stage);
    LeaderboardElement& AddRow(const LeaderboardEntry& entry, Object* parent);
    // Marks or adds the player's row, and answers the colour for its copies.
    Color PlaceMe(const LeaderboardEntry& me);

    Ref<LeaderboardElement> _template;
    Ref<Object> _parent;
    int _ranksToShow = 30;
    Ref<Object> _top;
    Ref<Object> _bottom;
    Ref<LeaderboardElementDetails> _details;
    Ref<Object> _listLoading;
    Ref<Object> _listError;
    Ref<Object> _meLoading;
    std::vector<Ref<Object>> _meError;
    std::vector<Ref<Object>> _meSuccess;

    // The loaded rows, with their players' ids.
    std::vector<std::pair<std::string, Ref<LeaderboardElement>>> _elements;
    // The extra row and the copies.
    std::vector<Ref<Object>> _ownRows;
};

} // namespace bb
