/*
 * Turns an encoded batch of calls into one encoded reply. A batch is decoded and checked against
 * the limits, then Answer walks through its calls and Run finds the operation, checks the ticket
 * and calls the handler. The handler runs inside Transact, which first ends a season that is over,
 * or inside a savepoint when several batches share one write transaction. Exceptions become
 * failure entries in the reply through CurrentError. Handle, HandleTogether and IsHealthy clear
 * m_IsOutOfSpace at their start, so it tells only of the latest of them.
 */
#include "server/api/Service.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "server/api/Operation.h"
#include "server/house/HousePlayers.h"
#include "server/storage/Migrations.h"

namespace clank::server {
namespace {

using namespace protocol;

// Calls that come after this much has been answered are refused, so a small batch cannot ask for a huge reply.
constexpr std::size_t kMaxAnswerBytes = 8 << 20;

// What the client is told of the exception that is being handled.
Error CurrentError() {
  // Rethrowing lets the handlers below sort the exception by its type. This works only while an
  // exception is being handled: anywhere else a bare `throw` ends the process.
  try {
    throw;
  } catch (const Refusal& refusal) {
    return Error::Of(refusal.kind, refusal.what());
  } catch (const DecodeError& failure) {
    return Error::Of(EError::InvalidRequest, "The request is malformed", failure.what());
  } catch (const std::exception& failure) {
    // The details go to the log, and the client gets only a general text.
    spdlog::error("A request failed: {}", failure.what());
    return Error::Of(EError::ServiceUnavailable, "The server could not carry out the request");
  }
}

// The first request of a season ends the last one, in a transaction of its own.
struct SeasonTurns {};

// Nothing when the batch can be carried out, and otherwise the answer.
std::optional<Reply> Decoded(std::string_view batchJson, ParsedBatch& batch) {
  try {
    // The size is checked before decoding, so an oversized text is never parsed. The number of
    // calls is known only afterwards.
    Require(batchJson.size() <= kMaxBatchBytes, EError::TooLarge, "The batch is too large");
    batch = Decode<ParsedBatch>(batchJson);
    Require(batch.Calls.size() <= kMaxBatchCalls, EError::TooLarge, "The batch has too many calls");
    return std::nullopt;
  } catch (const std::exception&) {
    return Reply::Of(CurrentError());
  }
}

// An unknown operation counts as no write; Run answers it with NotFound later.
bool Writes(const ParsedBatch& batch) {
  return std::ranges::any_of(batch.Calls, [](const ParsedBatch::Call& call) {
    const auto operation = std::ranges::find(AllOperations(), call.Operation, &Operation::name);
    return operation != AllOperations().end() && operation->access == EAccess::Write;
  });
}

}  // namespace

const Operations& AllOperations() {
  // Built at the first use and never changed after that, so iterators into it stay valid for as
  // long as a call runs.
  static const Operations all =
      Joined({SignInOperations(), AccountOperations(), DataOperations(), LeaderboardOperations(), FunctionOperations(),
              FriendOperations(), SharedGroupOperations(), GuildOperations()});
  return all;
}

void Service::Prepare() {
  // The flag is set only once Migrate has returned, so a migration that throws is tried again at
  // the next call.
  if (!m_IsMigrated) Migrate(m_Database);
  m_IsMigrated = true;
}

bool Service::IsHealthy() {
  m_IsOutOfSpace = false;
  try {
    Prepare();
    // Opening the database is not proof enough: a read transaction has to succeed too.
    m_Database.Transact(EAccess::Read, [this] { Calendar::HoldSeason(m_Database); });
    return true;
  } catch (const StorageError& failure) {
    m_IsOutOfSpace = failure.isOutOfSpace;
    spdlog::error("The database does not answer: {}", failure.what());
    return false;
  } catch (const std::exception& failure) {
    spdlog::error("The database does not answer: {}", failure.what());
    return false;
  }
}

Reply Service::Handle(std::string_view batchJson, UtcTime systemTime, std::string_view address) {
  m_IsOutOfSpace = false;
  ParsedBatch batch;
  if (std::optional<Reply> refusal = Decoded(batchJson, batch)) return std::move(*refusal);
  return Answer(batch, false, systemTime, address);
}

std::vector<Reply> Service::HandleTogether(std::span<const Request> requests, UtcTime systemTime) {
  m_IsOutOfSpace = false;
  std::vector<Reply> replies(requests.size());
  std::vector<ParsedBatch> batches(requests.size());
  // The indexes of the batches that could be decoded, in order of arrival. If the second of three
  // is malformed, this holds 0 and 2, and replies[1] already has its refusal.
  std::vector<std::size_t> sound;
  std::size_t writing = 0;
  for (std::size_t index = 0; index < requests.size(); ++index) {
    if (std::optional<Reply> refusal = Decoded(requests[index].batch, batches[index])) {
      replies[index] = std::move(*refusal);
    } else {
      sound.push_back(index);
      writing += Writes(batches[index]) ? 1 : 0;
    }
  }
  // PostgreSQL has a connection a thread, and commits theirs together by itself.
  if (writing > 1 && !m_Database.IsPostgres()) {
    try {
      HandleTogetherInOne(requests, sound, batches, systemTime, replies);
      return replies;
    } catch (const StorageError&) {  // Each alone tells its client what went wrong, or succeeds after all.
    } catch (const SeasonTurns&) {   // The first alone ends the season.
    }
  }
  // Also reached when the shared attempt failed. Its transaction was undone, so the replies that
  // it had filled in are overwritten here.
  for (const std::size_t index : sound) {
    replies[index] = Answer(batches[index], false, systemTime, requests[index].address);
  }
  return replies;
}

void Service::HandleTogetherInOne(std::span<const Request> requests, std::span<const std::size_t> sound,
                                  std::span<const ParsedBatch> batches, UtcTime systemTime, std::span<Reply> replies) {
  Prepare();
  m_Database.Transact(EAccess::Write, [&] {
    const Calendar calendar(m_Database, systemTime);
    // Checked before the first batch is answered, so leaving by the exception gives up no work.
    if (calendar.IsSeasonOver() || calendar.AwaitsHousePlayers() || calendar.AwaitsHouseChallenges()) {
      throw SeasonTurns{};
    }
    for (const std::size_t index : sound) {
      replies[index] = Answer(batches[index], true, systemTime, requests[index].address);
    }
  });
}

// Together, a call's StorageError ends the whole transaction, and it is carried out again alone.
Reply Service::Answer(const ParsedBatch& batch, bool isTogether, UtcTime systemTime, std::string_view address) {
  AnswerPrinter answers;
  std::size_t answeredBytes = 0;
  for (std::size_t index = 0; index < batch.Calls.size(); ++index) {
    try {
      // The sum covers only the calls before this one, so the answer that crosses the limit is
      // still sent. After 7 MiB, a call may add 3 MiB, and the calls that follow it are refused
      // one by one.
      Require(answeredBytes <= kMaxAnswerBytes, EError::TooLarge, "The batch asks for too much");
      answeredBytes += answers.AddResult(Run(batch.Calls[index], isTogether, batch.Ticket, systemTime, address));
    } catch (const StorageError& failure) {
      if (isTogether) throw;
      m_IsOutOfSpace = failure.isOutOfSpace;
      // The rest would each wait for the database in turn, and might be applied long after the client has given up.
      const Error error = CurrentError();
      // Goes on with the outer index, from the failed call itself, so that the reply keeps one
      // entry for each call. When the third of five calls fails here, the third, fourth and fifth
      // get this error.
      for (; index < batch.Calls.size(); ++index) answers.AddFailure(error);
      break;
    } catch (const std::exception&) {
      // Other failures concern this call alone, and the loop goes on with the next.
      answers.AddFailure(CurrentError());
    }
  }
  return {kHttpOk, std::move(answers).Finish()};
}

void Service::Transact(EAccess access, UtcTime systemTime, const std::function<void(Context& context)>& work) {
  Prepare();
  // At most one of the two transactions does the caller's work in a pass. When the season is over
  // or house players are awaited, the first does nothing, the second brings the season up to date,
  // and the loop tries again.
  for (bool isDone = false; !isDone;) {
    m_Database.Transact(access, [&] {
      Context context(m_Database, systemTime);
      isDone = !context.calendar.IsSeasonOver() && !context.calendar.AwaitsHousePlayers() &&
               !context.calendar.AwaitsHouseChallenges();
      if (isDone) work(context);
    });
    if (isDone) continue;
    // This writes even when the caller asked for read access, because a read can be the first
    // request of a season.
    m_Database.Transact(EAccess::Write, [&] {
      const Calendar calendar(m_Database, systemTime);
      calendar.StartNewSeason();
      HousePlayers(m_Database).EnterSeason(calendar.Now());
      HousePlayers(m_Database).ChallengeBelts(calendar.Now());
    });
  }
}

Tree Service::Run(const ParsedBatch::Call& call, bool isTogether, std::string_view ticket, UtcTime systemTime,
                  std::string_view address) {
  const auto operation = std::ranges::find(AllOperations(), call.Operation, &Operation::name);
  Require(operation != AllOperations().end(), EError::NotFound, "There is no such operation");

  // `work` returns nothing, so the result leaves the transaction through this variable.
  Tree result;
  const auto work = [&](Context& context) {
    context.sender = {address, m_Limits};
    if (operation->needsTicket) {
      const std::optional<PlayerId> holder = context.accounts.HolderOf(ticket);
      // A read needs only a valid ticket, while a write must also lock the holder's account. The
      // test of `holder` comes first, so an empty one is never dereferenced, and a failed lock
      // gets the same answer as a bad ticket.
      Require(holder && (operation->access == EAccess::Read || context.accounts.Lock(*holder)),
              EError::NotAuthenticated, "The call needs the ticket of a login");
      context.player = *holder;
    }
    result = operation->run(context, call.Request);
  };
  if (!isTogether) {
    Transact(operation->access, systemTime, work);
    return result;
  }
  m_Database.Savepoint([&] {
    // A fresh Context for each call keeps the player and sender of one call from reaching the
    // next.
    Context context(m_Database, systemTime);
    work(context);
  });
  return result;
}

}  // namespace clank::server
