#pragma once

#include "server/api/Service.h"

namespace clank::server {

/// Carries out an operator's command, such as {"grant-gems", "Rustbucket", "50"}, in one transaction, and returns what
/// it prints. Throws, with a message for the operator, when it cannot.
std::string RunAdminCommand(Service& service, const protocol::TextList& words, UtcTime systemTime);

/// A line for each command.
std::string AdminHelp();

}  // namespace clank::server
