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

/// A Batch as the server reads it, each call's request left parsed for its handler.
struct ParsedBatch {
  struct Call {
    std::string Operation;
    Tree Request;

    void List(Fields& field) {
      field("Operation", Operation);
      field("Request", Request);
    }
  };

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

/// Prints Answers as they come, byte for byte as Encode prints them all at once.
class AnswerPrinter {
 public:
  /// Returns the length of the result's text.
  std::size_t AddResult(const Tree& result);
  void AddFailure(const Error& failure);
  std::string Finish() &&;

 private:
  void Separate();

  std::string m_Text = "[";
};

/// What comes back over HTTP. The body is Answers when the status is kHttpOk, else an Error.
struct Reply {
  static Reply Of(const Error& error) { return {error.HttpCode, Encode(error)}; }

  int status = kHttpOk;
  std::string body;
};

}  // namespace clank::protocol
