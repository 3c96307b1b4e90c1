/*
 * Tests message boxes and their hold on game time: which boxes stop it, when it comes back, and
 * how clicks, closing and translation behave. The fixture runs time at half speed, so a box that
 * restores the earlier scale can be told from one that merely sets it to 1. Boxes are opened
 * directly or through the code that asks for them, such as the network check and the quit prompt.
 */
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "foundation/Localisation/LocalisationManager.h"
#include "foundation/Utils/AddressablesUtils.h"
#include "screens/UI/PopupMessageManager.h"
#include "screens/UI/QuitApplication.h"
#include "screens/UI/UIExtensions.h"
#include "support/ScreenTest.h"

namespace bb {
namespace {

using Buttons = PopupMessage::Buttons;

class PopupMessageTest : public ScreenTest {
protected:
    PopupMessageTest() {
        // The scene is unloaded straight away although the tests open boxes later, so whatever
        // serves them has to outlive the scene it came from.
        Scenes::Unload(Load("[{use: MessageBoxes}]"));
        Time::SetScale(0.5f);
    }

    // Gives a box 0.3 s to appear before tapping it. This also works while a box holds the time
    // scale at 0.
    bool Answer(std::string_view caption) {
        Advance(0.3);
        return Tap(caption);
    }
};

TEST_F(PopupMessageTest, OnlyABoxWithAButtonListStopsTime) {
    // No list at all (nullopt) leaves time running, whereas an empty list, as used further down,
    // still counts as a list and stops it.
    const Ref plain = PopupMessage::Open("", "Body", std::nullopt);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(Find("Title").IsActive());
    plain->HidePopup();
    EXPECT_EQ(Time::Scale(), 0.5f);

    const Ref empty = PopupMessage::Open("Title", "Body", Buttons{});
    EXPECT_EQ(Time::Scale(), 0);
    // Unlike HidePopup, this takes the box away without giving time back: the scale is still 0 a
    // second later.
    PopupMessage::CloseCurrentPoup();
    Advance(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(plain || empty);
}

TEST_F(PopupMessageTest, TimeComesBackWithTheLastBoxWhicheverClosesFirst) {
    // In both orders the first HidePopup leaves time stopped, and the second restores the 0.5
    // found before either box, not the 0 that was in force when the newer one opened.
    for (const bool oldestFirst : {false, true}) {
        PopupMessage* older = PopupMessage::Open("A", "", Buttons{});
        PopupMessage* newer = PopupMessage::Open("B", "", Buttons{});
        (oldestFirst ? older : newer)->HidePopup();
        EXPECT_EQ(Time::Scale(), 0);
        (oldestFirst ? newer : older)->HidePopup();
        EXPECT_EQ(Time::Scale(), 0.5f);
        EXPECT_TRUE(PopupMessageManager::Popups.empty());
    }
}

TEST_F(PopupMessageTest, ARequestedBoxGivesTimeBackBeforeItsActionAndTakesOneClick) {
    std::vector<float> scalesSeen;
    const auto note = [&] { scalesSeen.push_back(Time::Scale()); };
    // The false on "Stay" keeps the box open after its click; "Retry" closes it. The actions note
    // the scale they run under: 0 for "Stay", with the box still up, and 0.5 for "Retry", because
    // time is restored before the action runs.
    AddressablesUtils::OnPopupMessageRequested({"Oops", "Later", {{"Stay", note, false}, {"Retry", note}}});
    EXPECT_TRUE(Answer("Stay"));
    EXPECT_TRUE(Reads("Oops"));
    EXPECT_TRUE(Tap("Retry"));
    EXPECT_FALSE(Tap("Retry"));
    EXPECT_EQ(scalesSeen, (std::vector{0.0f, 0.5f}));
}

TEST_F(PopupMessageTest, ClosingAllTakesBoxesOpenedMeanwhileToo) {
    PopupMessage::Open("A", "", Buttons{});
    PopupMessage::Open("B", "", Buttons{});
    PopupMessageManager::Instance->CloseAllPopups();
    // One of the two boxes is still listed right after the call, so closing goes on over time, and
    // C joins while it does.
    EXPECT_EQ(PopupMessageManager::Popups.size(), 1U);
    PopupMessage::Open("C", "", Buttons{});
    Advance(1);
    EXPECT_EQ(Scenes::FindFirst<PopupMessage>(), nullptr);
}

TEST_F(PopupMessageTest, TheNetworkCheckAndTheQuitPromptAskTheirQuestions) {
    EXPECT_TRUE(UIExtensions::HasInternetCheckWithPopupMessage());
    Device::OverrideReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(UIExtensions::HasInternetCheckWithPopupMessage());
    EXPECT_TRUE(Answer("OK"));

    const auto& quit = Object::Create("Quit").Add<QuitApplication>();
    quit.Quit();
    EXPECT_TRUE(Answer("No"));
    EXPECT_FALSE(Application::QuitRequested());
    quit.Quit();
    EXPECT_TRUE(Answer("Yes"));
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(PopupMessageTest, ABoxSpeaksTheChosenLanguageWhereItsWordsAreTranslated) {
    LocalisationManager::AutoInit();
    LocalisationManager::Instance->UpdateUsedLanguage(LocalisationManager::LANGUAGE::ROMANIAN);
    Frames(4);
    Device::OverrideReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(UIExtensions::HasInternetCheckWithPopupMessage());
    Advance(0.3);
    EXPECT_TRUE(Reads("Fără internet"));
    EXPECT_TRUE(Reads("Verifică dacă ai internet și încearcă din nou!"));
    EXPECT_TRUE(Answer("OK"));

    // The title has no Romanian text and is shown as given, while body and button are translated,
    // so the tap has to look for "Da" instead of "Yes".
    PopupMessage::Open("Cheater!", "No", Buttons{{"Yes"}});
    Advance(0.3);
    EXPECT_TRUE(Reads("Cheater!"));
    EXPECT_TRUE(Reads("Nu"));
    EXPECT_TRUE(Answer("Da"));
}

} // namespace
} // namespace bb
