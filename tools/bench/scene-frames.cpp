// Times the app's frames scene by scene on the driver: opening each scene from the menu (the longest frame of the
// fade, in which the scene is loaded), then frames without drawing while it runs and while fingers mash it, then
// whole frames drawn as the window draws them without a GPU, at 1920x1080. Prints one JSON line a scene; takes the
// scene names as its arguments.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "engine/scene/World.h"
#include "play/HintPlayer.h"

namespace {

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<size_t>(share * values.size()))];
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

std::vector<double> TimedFrames(drive::Driver& app, int count) {
    std::vector<double> times;
    for (int frame = 0; frame < count; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        app.Frames(1);
        times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        const std::string scene = argv[index];
        drive::Options options;
        options.scene = "MainMenu";
        drive::Driver app(options);
        app.Wait(2);
        const long menuKiB = ResidentKiB();

        // The fade out, the load and the fade in, frame by frame.
        engine::World::Get().Send("[Scene Transition Controller]", "OpenScene", scene);
        std::vector<double> opening;
        for (int frame = 0; frame < 600 && (app.scene() != scene || opening.size() < 120); ++frame) {
            for (const double time : TimedFrames(app, 1)) opening.push_back(time);
        }
        const bool opened = app.scene() == scene;

        std::vector<double> running = TimedFrames(app, 600);
        play::Mash(app, {1920, 1080}, 10, 1);
        for (const double time : TimedFrames(app, 600)) running.push_back(time);
        std::vector<double> whole;
        for (int frame = 0; frame < 200; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            app.Frames(1);
            const engine::Bitmap drawn = app.Shot();
            whole.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        }
        std::printf(
            R"({"scene": "%s", "opened": %s, "longest opening frame ms": %.2f, "frame p50 ms": %.3f, )"
            R"("frame p99 ms": %.3f, "drawn frame p99 ms": %.2f, "resident MiB in menu": %.1f, "resident MiB in scene": %.1f})"
            "\n",
            scene.c_str(), opened ? "true" : "false", *std::ranges::max_element(opening), Percentile(running, 0.5),
            Percentile(running, 0.99), Percentile(whole, 0.99), menuKiB / 1024.0, ResidentKiB() / 1024.0);
        std::fflush(stdout);
    }
}
