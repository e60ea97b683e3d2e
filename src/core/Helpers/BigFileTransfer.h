// Writes large files on background threads, so that no frame waits for the disk.
#pragma once

#include <future>
#include <map>

#include "engine/base/Service.h"
#include "engine/scene/Component.h"

namespace CoreUtils {

/// Each worker owns its bytes and answers through a future, so the threads share nothing that needs a lock.
/// Destroying the component waits for the writes under way.
class BigFileTransfer : public engine::Component {
public:
    using OnWriteComplete = std::function<void(bool success)>;

    /// `callback` runs once, on the main thread. Writes to one path happen in the order of their calls; others run in
    /// parallel. Throws without a live `instance`.
    static void WriteAllBytesAsync(std::optional<std::string> data, const std::string& savePath,
                                   OnWriteComplete callback = {});

    inline static engine::Ref<BigFileTransfer> instance;
    inline static bool log = false;

private:
    /// Ends with the reason for a failure, or with the empty text.
    using Write = std::shared_future<std::string>;

    void OnCreate() override;
    Write SaveDataThreaded(std::optional<std::string> data, const std::string& savePath);
    static std::string SaveDataTaskThreaded(std::optional<std::string> data, const std::string& savePath,
                                            const Write& earlier);
    engine::Routine NowCheckForResourceUnload(Write write, std::string savePath, OnWriteComplete callback);
    void CallCB(const OnWriteComplete& callback, bool success);

    std::map<std::string, Write> threadPool;  // the latest write to each path
};

}  // namespace CoreUtils
