#pragma once

#include <string>

#include "protocol/wire/Fields.h"

namespace clank::protocol {

enum class EError {
  AccountNotFound,
  NotAuthenticated,
  Forbidden,
  NotFound,
  Conflict,
  TooLarge,
  InvalidRequest,
  ServiceUnavailable,
  /// Refused for now, because the same sender has asked too often; it may ask again later.
  TooManyRequests
};

/// Why a call failed. A call that the server refuses has changed nothing.
struct Error {
  /// The HTTP code of a login that found no account, and of nothing else.
  static constexpr int kNoAccount = 400;

  static Error Of(EError kind, std::string message, std::string details = {});

  bool Is(EError kind) const;
  /// One line for a log.
  std::string Report() const;

  int HttpCode = 0;
  /// The name of an EError.
  std::string ErrorCode;
  std::string ErrorMessage;
  std::string ErrorDetails;

  void List(Fields& field) {
    field("HttpCode", HttpCode);
    field("ErrorCode", ErrorCode);
    field("ErrorMessage", ErrorMessage);
    field("ErrorDetails", ErrorDetails);
  }
};

}  // namespace clank::protocol
