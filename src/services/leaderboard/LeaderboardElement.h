#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace bb {

class Image;
class Sprite;
class Text;
struct LeaderboardEntry;

// Shows one entry of the leaderboard.
class LeaderboardElement : public Component {
public:
    static void Describe(Type<LeaderboardElement>& type);

    virtual void Init(const LeaderboardEntry& entry);
    // Marks it as the player's own, and starts tracking whether it is in view.
    void SetAsMe();
    // For a copy at the list's edge, whose container is its background.
    void SetAsSticky();
    // For a row that only makes room.
    void SetAsEmpty();

    Color GetRandomColor() const;
    Image* Avatar() const { return _imgAvatar; }

private:
    Ref<Image> _imgBG;
    // By rank; the last serves all further ranks.
    std::vector<Ref<Sprite>> _backgrounds;
    Ref<Image> _imgAvatar;
    // For players without a picture.
    std::vector<Color> _defaultColors;
    Ref<Text> _txtRank;
    Ref<Text> _txtName;
    Ref<Text> _txtScore;
    Ref<Image> _itIsMe;
};

// Also shows what the score is made of.
class LeaderboardElementDetails final : public LeaderboardElement {
public:
    static void Describe(Type<LeaderboardElementDetails>& type);

    void Init(const LeaderboardEntry& entry) override;

private:
    Ref<Text> _txtTime;
    Ref<Text> _txtCrystals;
};

} // namespace bb
