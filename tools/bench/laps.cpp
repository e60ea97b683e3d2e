// Three laps of every game in one process on the driver: each game opened from the menu, played by its hint and left
// for the menu again, at 1920x1080, with one frame drawn in each. Prints the resident memory after each lap as one JSON
// line; what grows from the first lap to the third is kept by the app for no purpose. Takes the game scenes as its
// arguments.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "play/HintPlayer.h"

namespace {

constexpr double kMostSecondsAGame = 420;

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

bool Open(drive::Driver& app, const std::string& scene) {
    engine::World::Get().Send("[Scene Transition Controller]", "OpenScene", scene);
    return app.WaitUntil([&] { return app.scene() == scene; }, 10);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> games(argv + 1, argv + argc);
    drive::Options options;
    options.scene = "MainMenu";
    drive::Driver app(options);
    app.Wait(2);
    std::vector<double> afterLap;
    int unfinished = 0;
    for (int lap = 0; lap < 3; ++lap) {
        for (const std::string& game : games) {
            // A drawn frame in each scene, so that its pictures are decoded and held as the window holds them.
            if (!Open(app, game)) ++unfinished;
            app.Wait(1);
            (void)app.Shot();
            if (!play::PlayByHints(app, kMostSecondsAGame)) ++unfinished;
            if (!Open(app, "MainMenu")) ++unfinished;
            app.Wait(1);
            (void)app.Shot();
        }
        afterLap.push_back(ResidentKiB() / 1024.0);
    }
    std::printf(R"({"games": %zu, "unfinished": %d, "resident MiB after laps": [%.1f, %.1f, %.1f]})"
                "\n",
                games.size(), unfinished, afterLap[0], afterLap[1], afterLap[2]);
    return unfinished ? 1 : 0;
}
