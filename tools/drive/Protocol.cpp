#include "drive/Protocol.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kLongestWaitSeconds = 1e6;

/// Reads exactly these arguments.
template <class... Values>
void Read(std::istream& words, const char* usage, Values&... values) {
    (void)(words >> ... >> values);
    if (std::string extra; !words || words >> extra) throw std::runtime_error(fmt::format("expected {}", usage));
}

std::string Rest(std::istream& words) {
    std::string rest;
    std::getline(words >> std::ws, rest);
    return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
}

int Pixel(float value) {
    return static_cast<int>(std::lround(value));
}

Json ToJson(const SeenObject& object) {
    const engine::Vec2 corner = object.rect.min, size = object.rect.size();
    return {{"path", object.path},
            {"components", object.components},
            {"rect", {Pixel(corner.x), Pixel(corner.y), Pixel(size.x), Pixel(size.y)}},
            {"text", object.text ? Json(*object.text) : Json()}};
}

/// Returns what the command adds to the answer.
Json Run(Driver& driver, const std::string& line) {
    static const std::map<std::string, void (Driver::*)()> kPlatformEvents = {
        {"back", &Driver::Back}, {"pause", &Driver::Pause}, {"resume", &Driver::Resume}, {"rotate", &Driver::Rotate}};
    std::istringstream words(line);
    std::string command;
    words >> command;
    Json added = Json::object();
    int finger = 0;
    if (command == "wait") {
        double seconds = 0;
        Read(words, "SECONDS", seconds);
        if (seconds < 0 || seconds > kLongestWaitSeconds) throw std::runtime_error("the time is out of range");
        driver.Wait(seconds);
    } else if (command == "down" || command == "move") {
        engine::Vec2 point(0);
        Read(words, "ID X Y", finger, point.x, point.y);
        command == "down" ? driver.Down(finger, point) : driver.Move(finger, point);
    } else if (command == "up") {
        Read(words, "ID", finger);
        driver.Up(finger);
    } else if (kPlatformEvents.contains(command)) {
        Read(words, "no arguments");
        (driver.*kPlatformEvents.at(command))();
    } else if (command == "shot") {
        std::ofstream file(Rest(words), std::ios::binary);
        if (!file || !(file << driver.Shot().EncodePng()).flush()) throw std::runtime_error("cannot write that file");
    } else if (command == "objects") {
        Json& objects = added["objects"] = Json::array();
        for (const SeenObject& object : driver.Objects(Rest(words))) objects.push_back(ToJson(object));
    } else if (command == "prefs") {
        Read(words, "no arguments");
        Json& prefs = added["prefs"] = Json::object();
        for (const auto& [key, value] : engine::Prefs::Get().All()) {
            prefs[key] = std::visit([](const auto& held) { return Json(held); }, value);
        }
    } else {
        throw std::runtime_error(
            "the commands are wait, down, move, up, back, pause, resume, rotate, shot, objects, prefs");
    }
    return added;
}

}  // namespace

std::string Answer(Driver& driver, const std::string& line) {
    Json added = Json::object();
    try {
        added = Run(driver, line);
    } catch (const std::exception& error) {
        engine::ReportFault(fmt::format("bad command '{}': {}", line, error.what()));
    }
    Json answer = {{"time", driver.time()}, {"scene", driver.scene()}, {"hint", nullptr}};
    engine::Guarded(nullptr, [&] {
        if (const auto hint = driver.CurrentHint()) {
            answer["hint"] = {
                {"x", Pixel(hint->point.x)}, {"y", Pixel(hint->point.y)}, {"by", hint->by}, {"pressed", hint->pressed}};
        }
    });
    answer["errors"] = driver.TakeErrors();
    answer["sounds"] = driver.TakeSounds();
    answer["device"] = driver.TakeDeviceCalls();
    answer.update(added);
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
