#include "core/Helpers/BigFileTransfer.h"

#include "engine/base/Assets.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"

namespace CoreUtils {
namespace {

constexpr const char* kKeptName = "BigFileTransfer1";

bool HasEnded(const std::shared_future<std::string>& write) {
    return write.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void BigFileTransfer::OnCreate() {
    if (!engine::World::Get().Find(kKeptName)) {
        object().KeepAcrossScenes();
        object().name = kKeptName;
    }
    instance = this;
}

void BigFileTransfer::WriteAllBytesAsync(std::optional<std::string> data, const std::string& savePath,
                                         OnWriteComplete callback) {
    if (log) engine::Log("save path API start: " + savePath);
    const Write write = instance->SaveDataThreaded(std::move(data), savePath);
    instance->Launch(instance->NowCheckForResourceUnload(write, savePath, std::move(callback)));
}

BigFileTransfer::Write BigFileTransfer::SaveDataThreaded(std::optional<std::string> data, const std::string& savePath) {
    Write& latest = threadPool[savePath];
    latest = std::async(std::launch::async, &SaveDataTaskThreaded, std::move(data), savePath, latest);
    return latest;
}

std::string BigFileTransfer::SaveDataTaskThreaded(std::optional<std::string> data, const std::string& savePath,
                                                  const Write& earlier) {
    if (earlier.valid()) earlier.wait();
    if (!data) return "Data Not Saved";
    try {
        engine::files::Write(savePath, *data);
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

engine::Routine BigFileTransfer::NowCheckForResourceUnload(Write write, std::string savePath,
                                                           OnWriteComplete callback) {
    co_await engine::NextFrame();
    co_await engine::Until([&] { return HasEnded(write); });

    const std::string& failure = write.get();
    if (!failure.empty()) {
        engine::Log(failure);
    } else if (log) {
        engine::Log("data saved!- used threading for path: " + savePath);
    }
    CallCB(callback, failure.empty());
    engine::Assets::Get().ReleaseUnused();
    std::erase_if(threadPool, [](const auto& entry) { return HasEnded(entry.second); });
}

void BigFileTransfer::CallCB(const OnWriteComplete& callback, bool success) {
    if (callback) engine::Guarded(this, [&] { callback(success); });
}

ENGINE_COMPONENT(BigFileTransfer, "BigFileTransfer");

}  // namespace CoreUtils
