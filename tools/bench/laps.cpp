// Three laps of the whole island in one process on the driver, as the lap in the tests takes it: each game opened by
// its icon, one frame drawn in it, played by its hint alone and left by the end-of-game pop-up, at 1920x1080. Prints
// the resident memory after each lap as one JSON line; what grows from the first lap to the third is kept by the app
// for no purpose.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "play/Lap.h"

namespace {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

}  // namespace

int main() {
    drive::Driver app;
    if (!play::GoToIsland(app)) {
        std::fprintf(stderr, "the island never came into view\n");
        return 1;
    }
    const size_t games = play::IslandGames(app).size();
    std::vector<double> afterLap;
    size_t problems = 0;
    for (int lap = 0; lap < 3; ++lap) {
        // A drawn frame in each game, so that its pictures are decoded and held as the window holds them.
        for (const std::string& problem : play::PlayLap(app, [&](const std::string&) { (void)app.Shot(); })) {
            std::fprintf(stderr, "lap %d: %s\n", lap + 1, problem.c_str());
            ++problems;
        }
        (void)app.Shot();  // the island, drawn again
        afterLap.push_back(ResidentKiB() / 1024.0);
    }
    std::printf(R"({"games": %zu, "problems": %zu, "resident MiB after laps": [%.1f, %.1f, %.1f]})"
                "\n",
                games, problems, afterLap[0], afterLap[1], afterLap[2]);
    return problems ? 1 : 0;
}
