#include "play/Lap.h"

#include <algorithm>

#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/skeleton/UiSkeleton.h"
#include "play/HintPlayer.h"

namespace play {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr const char* kMenu = "MainMenu";
constexpr const char* kIslandIcons = "/Island/Canvas/";
constexpr const char* kPlayButton = "/Start/Canvas/Play";
constexpr const char* kFinishedFlag = "island/flag";
/// Of game time: the longest any game takes by its hint, with room to spare.
constexpr double kLongestGameSeconds = 480;
/// The menu's fade in, and the camera's move to the island after it.
constexpr double kSettleSeconds = 1.5;
/// An icon's own show before its game opens, the longest of them, and the fade out.
constexpr double kLaunchSeconds = 8;
constexpr int kDragsAlongTheIsland = 12;
constexpr int kPopupTaps = 3;

Vec2 ScreenSize() {
    return {engine::Screen::Get().width(), engine::Screen::Get().height()};
}

bool WhollyOnScreen(const Rect& rect) {
    const Vec2 size = ScreenSize();
    return rect.min.x >= 0 && rect.min.y >= 0 && rect.max.x <= size.x && rect.max.y <= size.y;
}

bool ReturnedToMenu(drive::Driver& app) {
    if (!app.WaitUntil([&] { return app.scene() == kMenu; }, kLaunchSeconds)) return false;
    app.Wait(kSettleSeconds);
    return true;
}

/// Drags the island along until the icon is wholly in view, then taps it. False when its game did not open.
bool OpenFromIsland(drive::Driver& app, const std::string& game) {
    const Vec2 size = ScreenSize();
    for (int drag = 0; drag <= kDragsAlongTheIsland; ++drag) {
        const Rect icon = app.Find(kIslandIcons + game).rect;
        if (WhollyOnScreen(icon)) {
            app.Tap(icon.center());
            return app.WaitUntil([&] { return app.scene() == game; }, kLaunchSeconds);
        }
        // The island follows the finger: dragging to the left brings what lies to the right into view.
        const float towards = icon.center().x > size.x / 2 ? -1.f : 1.f;
        app.Drag({size.x * (0.5f - towards / 4), size.y / 2}, {size.x * (0.5f + towards / 4), size.y / 2}, 0.3);
        app.Wait(1);
    }
    return false;
}

/// Each tap on the pop-up drops one of Orvel's bags; with the last he flies off and the app goes back to the island.
bool LeaveByThePopup(drive::Driver& app) {
    app.Wait(kSettleSeconds);  // the fireworks begin
    for (int tap = 0; tap < kPopupTaps; ++tap) {
        app.Tap(app.Find(kEndOfGame).rect.center());
        app.Wait(0.4);
    }
    return ReturnedToMenu(app);
}

}  // namespace

bool GoToIsland(drive::Driver& app) {
    if (!ReturnedToMenu(app)) return false;
    // A menu that was left on the island opens there again.
    if (const Rect play = app.Find(kPlayButton).rect; WhollyOnScreen(play)) {
        app.Tap(play.center());
        app.Wait(kSettleSeconds);
    }
    return std::ranges::any_of(app.Objects("MainMenuGameButton"),
                               [](const drive::SeenObject& icon) { return WhollyOnScreen(icon.rect); });
}

std::vector<std::string> IslandGames(const drive::Driver& app) {
    std::vector<std::string> games;
    for (const drive::SeenObject& icon : app.Objects("MainMenuGameButton")) {
        if (icon.path.starts_with(kIslandIcons)) games.push_back(icon.path.substr(icon.path.rfind('/') + 1));
    }
    return games;
}

bool IslandShowsFinished(const std::string& game) {
    const engine::Object* stand = engine::World::Get().Find(kIslandIcons + game + "/Platform");
    const auto* skeleton = stand && stand->active() ? stand->Get<engine::UiSkeleton>() : nullptr;
    if (!skeleton) return false;
    return std::ranges::any_of(skeleton->Pieces(), [](const engine::SkeletonPlayer::Piece& piece) {
        return piece.picture->fullName() == kFinishedFlag && piece.color.a > 0;
    });
}

std::vector<std::string> PlayLap(drive::Driver& app, const std::function<void(const std::string&)>& inEachGame) {
    std::vector<std::string> problems;
    const auto note = [&](const std::string& game, const std::string& what) { problems.push_back(game + ": " + what); };
    for (const std::string& game : IslandGames(app)) {
        const bool opened = OpenFromIsland(app, game);
        if (opened && inEachGame) inEachGame(game);
        if (!opened) {
            note(game, "its icon did not open it, in " + app.scene());
        } else if (!PlayByHints(app, kLongestGameSeconds)) {
            note(game, "not finished by its hint");
            app.Back();
            if (!ReturnedToMenu(app)) note(game, "the back key did not lead to the island");
        } else if (!LeaveByThePopup(app)) {
            note(game, "the pop-up did not lead back to the island, the app is in " + app.scene());
        } else if (!IslandShowsFinished(game)) {
            note(game, "the island does not show it finished");
        }
        for (const std::string& error : app.TakeErrors()) note(game, "logged " + error);
        if (app.scene() != kMenu) break;  // the rest of the lap cannot be reached
    }
    return problems;
}

}  // namespace play
