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
  try {
    throw;
  } catch (const Refusal& refusal) {
    return Error::Of(refusal.kind, refusal.what());
  } catch (const DecodeError& failure) {
    return Error::Of(EError::InvalidRequest, "The request is malformed", failure.what());
  } catch (const std::exception& failure) {
    spdlog::error("A request failed: {}", failure.what());
    return Error::Of(EError::ServiceUnavailable, "The server could not carry out the request");
  }
}

}  // namespace

const Operations& AllOperations() {
  static const Operations all =
      Joined({SignInOperations(), AccountOperations(), DataOperations(), LeaderboardOperations(), FunctionOperations(),
              FriendOperations(), SharedGroupOperations(), GuildOperations()});
  return all;
}

void Service::Prepare() {
  if (!m_IsMigrated) Migrate(m_Database);
  m_IsMigrated = true;
}

bool Service::IsHealthy() {
  m_IsOutOfSpace = false;
  try {
    Prepare();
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
  try {
    Require(batchJson.size() <= kMaxBatchBytes, EError::TooLarge, "The batch is too large");
    batch = Decode<ParsedBatch>(batchJson);
    Require(batch.Calls.size() <= kMaxBatchCalls, EError::TooLarge, "The batch has too many calls");
  } catch (const std::exception&) {
    return Reply::Of(CurrentError());
  }

  AnswerPrinter answers;
  std::size_t answeredBytes = 0;
  for (std::size_t index = 0; index < batch.Calls.size(); ++index) {
    try {
      Require(answeredBytes <= kMaxAnswerBytes, EError::TooLarge, "The batch asks for too much");
      answeredBytes += answers.AddResult(Run(batch.Calls[index], batch.Ticket, systemTime, address));
    } catch (const StorageError& failure) {
      m_IsOutOfSpace = failure.isOutOfSpace;
      // The rest would each wait for the database in turn, and might be applied long after the client has given up.
      const Error error = CurrentError();
      for (; index < batch.Calls.size(); ++index) answers.AddFailure(error);
      break;
    } catch (const std::exception&) {
      answers.AddFailure(CurrentError());
    }
  }
  return {kHttpOk, std::move(answers).Finish()};
}

void Service::Transact(EAccess access, UtcTime systemTime, const std::function<void(Context& context)>& work) {
  Prepare();
  for (bool isDone = false; !isDone;) {
    m_Database.Transact(access, [&] {
      Context context(m_Database, systemTime);
      isDone = !context.calendar.IsSeasonOver() && !context.calendar.AwaitsHousePlayers() &&
               !context.calendar.AwaitsHouseChallenges();
      if (isDone) work(context);
    });
    if (isDone) continue;
    m_Database.Transact(EAccess::Write, [&] {
      const Calendar calendar(m_Database, systemTime);
      calendar.StartNewSeason();
      HousePlayers(m_Database).EnterSeason(calendar.Now());
      HousePlayers(m_Database).ChallengeBelts(calendar.Now());
    });
  }
}

Tree Service::Run(const ParsedBatch::Call& call, std::string_view ticket, UtcTime systemTime,
                  std::string_view address) {
  const auto operation = std::ranges::find(AllOperations(), call.Operation, &Operation::name);
  Require(operation != AllOperations().end(), EError::NotFound, "There is no such operation");

  Tree result;
  Transact(operation->access, systemTime, [&](Context& context) {
    context.sender = {address, m_Limits};
    if (operation->needsTicket) {
      const std::optional<PlayerId> holder = context.accounts.HolderOf(ticket);
      Require(holder && (operation->access == EAccess::Read || context.accounts.Lock(*holder)),
              EError::NotAuthenticated, "The call needs the ticket of a login");
      context.player = *holder;
    }
    result = operation->run(context, call.Request);
  });
  return result;
}

}  // namespace clank::server
