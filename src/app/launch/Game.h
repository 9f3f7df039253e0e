#pragma once

#include "app/server/ServerConnection.h"
#include "engine/host/Host.h"

namespace clank {

/// The whole game, put together and standing in its first level. The player's program, the driver and the benchmarks
/// differ only in how they run its frames.
class Game {
 public:
  /// The data directory must be open and the settings loaded.
  explicit Game(const HostOptions& options, EWebPace pace = EWebPace::LockStep);
  /// Runs the quit handlers if they have not run.
  ~Game();

  Host& GetHost() { return m_Host; }

 private:
  Host m_Host;
  ServerConnection m_Server;
};

}  // namespace clank
