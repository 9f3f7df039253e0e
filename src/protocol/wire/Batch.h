#pragma once

#include "protocol/wire/Error.h"

// A client posts a Batch to kBatchPath and gets Answers, one for each call, or an Error for the batch as a whole.

namespace clank::protocol {

inline constexpr std::string_view kBatchPath = "/v1/batch";
/// A GET here answers with a few bytes while the server can reach its database.
inline constexpr std::string_view kHealthPath = "/health";

inline constexpr int kHttpOk = 200;
inline constexpr std::size_t kMaxBatchCalls = 64;
inline constexpr std::size_t kMaxBatchBytes = 4 << 20;

struct Call {
  /// A request is a record with a `kOperation` and a `Result`.
  template <class Request>
  static Call Of(Request request) {
    return {Request::kOperation, {Encode(std::move(request))}};
  }

  std::string Operation;
  Document Request;

  void List(Fields& field) {
    field("Operation", Operation);
    field("Request", Request);
  }
};

struct Batch {
  /// From the latest login. It says who is calling; only logins need none.
  std::string Ticket;
  std::vector<Call> Calls;

  void List(Fields& field) {
    field("Ticket", Ticket);
    field("Calls", Calls);
  }
};

/// Holds one of the two.
struct Answer {
  std::optional<Document> Result;
  std::optional<Error> Failure;

  void List(Fields& field) {
    field("Result", Result);
    field("Failure", Failure);
  }
};

using Answers = std::vector<Answer>;

/// What comes back over HTTP. The body is Answers when the status is kHttpOk, else an Error.
struct Reply {
  static Reply Of(const Error& error) { return {error.HttpCode, Encode(error)}; }

  int status = kHttpOk;
  std::string body;
};

}  // namespace clank::protocol
