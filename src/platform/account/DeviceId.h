#pragma once

#include <string>

namespace clank {

/// This installation's secret, made at random the first time that it is asked for. Never log it.
std::string DeviceId();

}  // namespace clank
