/*
 * A small blocking HTTP client for tests. Post writes one request and reads one reply, while Write
 * and Read can be used apart to send raw bytes. Whatever arrives beyond a reply waits in
 * m_Received for the next Read.
 */
#include "harness/Socket.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace clank::test {

Socket::Socket(int port, const char* from) : m_Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port stays 0, so the system picks a free one and only the address is chosen.
  sockaddr_in source{.sin_family = AF_INET};
  inet_pton(AF_INET, from, &source.sin_addr);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (bind(m_Descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
      connect(m_Descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    close(m_Descriptor);
    throw std::runtime_error("Nothing listens on port " + std::to_string(port));
  }
}

Socket::~Socket() {
  close(m_Descriptor);
}

void Socket::Write(std::string_view bytes) const {
  // Without this flag, writing to a closed connection would raise SIGPIPE and end the test
  // program.
  send(m_Descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

protocol::Reply Socket::Read() {
  constexpr std::string_view kHeaderEnd = "\r\n\r\n";
  constexpr std::string_view kLength = "Content-Length: ";
  while (m_Received.find(kHeaderEnd) == std::string::npos) {
    if (!ReadMore()) return {0};
  }
  const std::size_t start = m_Received.find(kHeaderEnd) + kHeaderEnd.size();
  const std::size_t length = std::atol(&m_Received[m_Received.find(kLength) + kLength.size()]);
  while (m_Received.size() < start + length) {
    if (!ReadMore()) return {0};
  }
  // The status follows the first space: "HTTP/1.1 200 OK" gives 200.
  protocol::Reply reply{std::atoi(&m_Received[m_Received.find(' ')]), m_Received.substr(start, length)};
  // Only this reply is removed, so the start of a following one is kept.
  m_Received.erase(0, start + length);
  return reply;
}

protocol::Reply Socket::Post(const std::string& batch) {
  Write(PostOf(batch));
  return Read();
}

std::string Socket::PostOf(const std::string& batch) {
  return "POST " + std::string(protocol::kBatchPath) +
         " HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + std::to_string(batch.size()) + "\r\n\r\n" + batch;
}

bool Socket::ReadMore() {
  char bytes[1 << 14];
  const ssize_t count = read(m_Descriptor, bytes, sizeof bytes);
  if (count > 0) m_Received.append(bytes, count);
  return count > 0;
}

}  // namespace clank::test
