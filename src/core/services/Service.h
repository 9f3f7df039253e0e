#pragma once

namespace clank {

/// A service that core uses and a folder above it gives. Core declares what it needs as a class whose virtual
/// functions do nothing; the folder derives its own and provides it while the program starts, so it is in place before
/// any manager runs and no call is lost to the order of the launch. Where no folder provides one, as in a program of
/// core alone, the base answers: core goes without the service and reads its defaults.
template <class Interface>
class Service {
 public:
  /// The one provided, or else the base.
  static Interface& Get() {
    static Interface nothing;
    return provided ? *provided : nothing;
  }
  static bool IsProvided() { return provided != nullptr; }

  /// Holds the implementation for the whole run. Define one as a static object beside it; the last one made wins.
  template <class Implementation>
  struct Provider {
    Provider() { provided = &implementation; }
    Implementation implementation;
  };

 private:
  static inline Interface* provided = nullptr;
};

}  // namespace clank
