#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace clank::server {

/// What the nodes of one PostgreSQL tell each other, over its LISTEN and NOTIFY on a connection of the bus's own. Each
/// node is a row of `realtime_nodes`, kept fresh while the bus runs; one that has not been heard of for a while is
/// forgotten by whichever node sees it first, with its rows of `realtime_presence`. Nothing is kept for a node that
/// is not listening: a message that finds nobody is lost, as a chat message to a player who is offline is.
class RealtimeBus {
 public:
  /// Called on the bus's thread with each message of another node, with the word of the players of a node that was
  /// forgotten, who are offline now, and with `kForgottenMessage` when the others forgot this one.
  using Handler = std::function<void(std::string_view message)>;

  static constexpr std::string_view kForgottenMessage = R"({"kind":"forgotten"})";
  /// A message's greatest length in bytes; the database allows a little more.
  static constexpr std::size_t kLongestMessage = 7'900;
  /// A node's seconds between two signs of life, and after how many without one it is forgotten.
  static constexpr int kHeartbeatSeconds = 2;
  static constexpr int kForgottenAfterSeconds = 15;

  /// Listens before it returns, and forgets what an earlier run of the same node left behind. Throws a StorageError
  /// when PostgreSQL cannot be reached.
  RealtimeBus(const std::string& database, std::string node, std::string secretHash, Handler onMessage);
  ~RealtimeBus();
  RealtimeBus(const RealtimeBus&) = delete;
  RealtimeBus& operator=(const RealtimeBus&) = delete;

  /// Never blocks: the message goes from the bus's thread, after those published before it.
  void Publish(std::string message);

  /// The message that a node's player is offline now, which `Handler` is also given for a forgotten node's.
  static std::string OfflineMessage(std::string_view player);

 private:
  struct Link;

  void Run();
  void Wake();

  std::string m_Node;
  std::string m_SecretHash;
  Handler m_OnMessage;
  std::unique_ptr<Link> m_Link;
  std::mutex m_Mutex;
  std::deque<std::string> m_Outgoing;
  bool m_IsStopping = false;
  int m_WakeFile = -1;
  std::jthread m_Thread;
};

}  // namespace clank::server
