#include "platform/ads/AdNetwork.h"

#include "platform/ads/StandInAdNetwork.h"

namespace clank {
namespace {

std::unique_ptr<AdNetwork>& Network() {
  static std::unique_ptr<AdNetwork> network;
  return network;
}

}  // namespace

AdNetwork& AdNetwork::Current() {
  if (!Network()) Network() = std::make_unique<StandInAdNetwork>();
  return *Network();
}

void AdNetwork::Use(std::unique_ptr<AdNetwork> network) {
  Network() = std::move(network);
}

}  // namespace clank
