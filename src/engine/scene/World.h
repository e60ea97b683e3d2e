// The loaded scenes: it owns their objects, makes the lifecycle calls and changes scenes.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Object.h"

namespace engine {

enum class LoadMode { Single, Additive };

class World : public Service<World> {
public:
    /// Scene changes happen at the end of the frame; await `Answer()` to learn whether one worked.
    /// A scene that cannot be built is reported, and the current one stays.
    CompletionSource<bool> LoadScene(std::string name, LoadMode mode = LoadMode::Single);
    CompletionSource<bool> UnloadScene(std::string name);
    /// At once, so never from inside a frame. Throws `DataError`, leaving the current scene.
    void OpenScene(const std::string& name, const Data& objects, LoadMode mode = LoadMode::Single);
    static bool HasScene(const std::string& name);
    const std::string& activeScene() const { return currentScene; }

    /// Raised by a single load once the new scene's components are created.
    Event<const std::string&> ActiveSceneChanged;
    /// Raised by a single load after the old objects are gone and before the new ones are created.
    Event<> SceneLeft;

    const std::vector<std::unique_ptr<Object>>& roots() const { return rootObjects; }
    /// The first active object of this name, or the object at an absolute path ("/A/B"); null without one.
    Object* Find(std::string_view nameOrPath) const;
    /// Every `T` on an active object, in tree order.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const auto& root : rootObjects) {
            for (T* found : root->GetAllBelow<T>()) all.push_back(found);
        }
        return all;
    }
    /// Calls the listed action on the named object; false when there is no such receiver.
    bool Send(std::string_view objectName, std::string_view action, const std::string& argument);

    // The world's share of the frame, called by the engine.
    void RunFirstRuns();
    void RunPhysicsStep();
    void RunFrame(float seconds);
    void RunLateFrame(float seconds);
    void RunDestruction();
    void RunSceneChanges();
    void NotifyPause(bool paused);
    /// Tells every component, then destroys all objects.
    void Quit();

private:
    friend class Object;
    friend class Component;
    friend class Template;
    Object& Adopt(std::unique_ptr<Object> object, Object* parent);
    CompletionSource<bool> Enqueue(std::function<void()> change);
    void DestroyRoots(const std::function<bool(const Object&)>& doom);
    template <class Call>
    void ForEachStarted(Call call);

    std::vector<std::unique_ptr<Object>> rootObjects;
    std::vector<Ref<Component>> created;  // in order of creation
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::function<void()>> changes;
    std::string currentScene = "(none)";
};

}  // namespace engine
