#pragma once

#include <sys/types.h>

#include <csignal>
#include <string>
#include <vector>

namespace clank::test {

/// A running `clankfray-server serve`. It is killed when this object, or the thread that made it, ends.
class ServerProcess {
 public:
  /// Returns once it listens, on any free port unless one is given. Throws when it exits instead.
  explicit ServerProcess(const std::string& database, std::vector<std::string> flags = {}, int port = 0);
  ~ServerProcess() { Stop(SIGKILL); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  const std::string& Url() const { return m_Url; }
  int Port() const { return std::stoi(m_Url.substr(m_Url.rfind(':') + 1)); }
  pid_t Id() const { return m_Id; }

  /// Waits for the process to end, and says whether it exited with success.
  bool Stop(int signal);

  static std::string ProgramPath();

 private:
  pid_t m_Id = 0;
  std::string m_Url;
};

}  // namespace clank::test
