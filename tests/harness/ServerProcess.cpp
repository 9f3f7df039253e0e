/*
 * Starts the server as a child process and learns its address from the first line it prints. The
 * constructor blocks on that line, so a finished object has a usable URL, and Stop reaps the
 * child.
 */
#include "harness/ServerProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace clank::test {

ServerProcess::ServerProcess(const std::string& database, std::vector<std::string> flags, int port) {
  if (std::ranges::count(flags, "--listen") == 0) {
    flags.insert(flags.end(), {"--listen", "127.0.0.1:" + std::to_string(port)});
  }
  flags.insert(flags.begin(), {ProgramPath(), "serve", "--database", database});
  // The extra element stays null, which ends the list for execv.
  std::vector<char*> arguments(flags.size() + 1);
  std::ranges::transform(flags, arguments.begin(), [](std::string& flag) { return flag.data(); });

  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0 || (m_Id = fork()) < 0) throw std::runtime_error("Cannot start a process");
  if (m_Id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output[1], STDOUT_FILENO);
    execv(arguments[0], arguments.data());
    _exit(EXIT_FAILURE);
  }

  // While the parent held this end open, the read below would never see the end of a child that
  // exits early.
  close(output[1]);
  std::string line;
  for (char character = 0; read(output[0], &character, 1) == 1 && character != '\n';) line += character;
  close(output[0]);
  if (!line.starts_with("Listening on ")) {
    Stop(SIGKILL);
    throw std::runtime_error("The server did not start");
  }
  m_Url = line.substr(line.rfind(' ') + 1);
}

bool ServerProcess::Stop(int signal) {
  if (m_Id <= 0) return false;
  kill(m_Id, signal);
  int status = -1;
  // Clearing the id first makes a second Stop, such as the destructor's, harmless to an unrelated
  // process that has got the same id.
  waitpid(std::exchange(m_Id, 0), &status, 0);
  return status == 0;
}

std::string ServerProcess::ProgramPath() {
  return CLANKFRAY_SERVER;
}

}  // namespace clank::test
