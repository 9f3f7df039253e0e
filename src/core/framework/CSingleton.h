#pragma once

#include "core/framework/Behaviour.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"

namespace clank {

/// The base of a manager T, of which there is one: found in the scene, or else made on first use and kept for the run.
template <class T>
class CSingleton : public Behaviour {
 public:
  /// Empty once the application is quitting.
  static Ref<T> Instance() {
    if (isQuitting) {
      Log::Warning("[Singleton] Cancel creating '{}' , application is closing.", TypeName(typeid(T)));
      return {};
    }
    if (!instance) instance = FindOrCreate();
    return instance;
  }

  static bool IsQuitting() { return isQuitting; }

 protected:
  /// For Awake. The first manager outlives level changes; a later one destroys its own object and gets false.
  bool KeepFirstInstance() {
    if (!instance) instance = static_cast<T*>(this);
    const bool isFirst = instance->Id() == Id();
    isFirst ? Node().KeepAcrossLevels() : Node().Destroy();
    return isFirst;
  }

  /// A manager that must answer during the quit save overrides this without calling it.
  void OnApplicationQuit() override { isQuitting = true; }

 private:
  static Ref<T> FindOrCreate() {
    const std::vector<Ref<T>> found = Scene::FindAll<T>();
    if (found.size() > 1) Log::Error("[Singleton] More than 1 {} in the game", TypeName(typeid(T)));
    if (!found.empty()) return found.front();
    return Scene::Persistent().CreateChild("(singleton)" + TypeName(typeid(T))).template AddComponent<T>();
  }

  static inline Ref<T> instance;
  static inline bool isQuitting = false;
};

}  // namespace clank
