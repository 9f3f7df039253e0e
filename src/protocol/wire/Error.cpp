/*
 * Maps each EError to an HTTP code and a name through one table, which serves both to build an
 * Error and to recognise one.
 */
#include "protocol/wire/Error.h"

namespace clank::protocol {
namespace {

struct Kind {
  int httpCode;
  const char* name;
};

// In the order of EError.
constexpr Kind kKinds[] = {
    {Error::kNoAccount, "AccountNotFound"},
    {401, "NotAuthenticated"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {409, "Conflict"},
    {413, "TooLarge"},
    {422, "InvalidRequest"},
    {503, "ServiceUnavailable"},
    {429, "TooManyRequests"},
};

}  // namespace

Error Error::Of(EError kind, std::string message, std::string details) {
  // The enum's value is the row's index, so a new EError needs its row at the same position.
  const Kind& row = kKinds[static_cast<int>(kind)];
  return {row.httpCode, row.name, std::move(message), std::move(details)};
}

bool Error::Is(EError kind) const {
  // Compares names, not HTTP codes, so it also works on an Error that was decoded from JSON.
  return ErrorCode == kKinds[static_cast<int>(kind)].name;
}

std::string Error::Report() const {
  const std::string report = std::to_string(HttpCode) + " " + ErrorCode + ": " + ErrorMessage;
  return ErrorDetails.empty() ? report : report + " (" + ErrorDetails + ")";
}

}  // namespace clank::protocol
