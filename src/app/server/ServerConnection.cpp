#include "app/server/ServerConnection.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Time.h"
#include "engine/storage/DataDirectory.h"
#include "platform/settings/Settings.h"
#include "platform/web/HttpTransport.h"
#include "protocol/rules/Secrets.h"
#include "server/api/Service.h"

namespace clank {
namespace {

class EmbeddedTransport final : public WebTransport {
  protocol::Reply Post(const std::string& batch, std::stop_token /*stop*/) override {
    return m_Service.Handle(batch, static_cast<protocol::UtcTime>(WallClock::UtcNow()));
  }
  bool IsReachable(std::stop_token /*stop*/) override { return m_Service.IsHealthy(); }

  server::Service m_Service{BuiltInDatabasePath()};
};

std::unique_ptr<WebTransport> MakeTransport() {
  const std::string& address = Settings::Get("server");
  if (address.empty()) return std::make_unique<EmbeddedTransport>();
  return MakeHttpTransport(address, Settings::Get("serverAuthority"));
}

// Readable, with a hash to tell apart addresses that differ only in their punctuation.
std::string DirectoryNameOf(std::string address) {
  constexpr std::size_t kReadableLength = 60;
  constexpr std::size_t kHashLength = 12;
  while (address.ends_with('/')) address.pop_back();
  std::string name = address.substr(0, kReadableLength);
  std::ranges::replace_if(
      name, [](unsigned char character) { return !std::isalnum(character) && character != '.'; }, '_');
  return name + '-' + protocol::HashSecret(address).substr(0, kHashLength);
}

}  // namespace

ServerConnection::ServerConnection(EWebPace pace) {
  WebApi::Connect(MakeTransport(), pace);
}

std::string BuiltInDatabasePath() {
  return DataDirectory::PathOf("server.db");
}

void OpenProfileDirectory() {
  const std::string& address = Settings::Get("server");
  if (!address.empty()) DataDirectory::Open(DataDirectory::PathOf("servers") + '/' + DirectoryNameOf(address));
}

}  // namespace clank
