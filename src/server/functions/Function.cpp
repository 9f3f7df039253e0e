/*
 * Runs a named function for the caller and reads its arguments. Execute finds the name in the
 * table joined from all topics, wraps the parameters in a FunctionCall, runs the handler and
 * returns what the call has gathered. The typed accessors throw a Refusal that names the argument,
 * so handlers need no checks of their own for presence or type.
 */
#include "server/functions/Function.h"

#include <algorithm>

#include "protocol/rules/Text.h"
#include "server/api/Operation.h"

namespace clank::server {
namespace {

using namespace protocol;

ExecuteCloudScriptResult Execute(Context& context, const ExecuteCloudScript& request) {
  const auto function = std::ranges::find(AllFunctions(), request.FunctionName, &Function::name);
  Require(function != AllFunctions().end(), EError::NotFound, "There is no such function");

  const auto named = request.FunctionParameter.find("playerID");
  // The parameter may be left out. If it is there, it must be a text equal to the caller's id; a
  // value of another type is unequal and is refused too.
  Require(named == request.FunctionParameter.end() || named->second == Value(context.player), EError::Forbidden,
          "A function acts only on its caller");

  FunctionCall call(context, request.FunctionParameter);
  function->run(call);
  return call.Result();
}

}  // namespace

template <class T>
const T& FunctionCall::Argument(const std::string& name, const char* kind) const {
  const auto found = m_Arguments.find(name);
  // A missing argument and one of the wrong type both end as null and get the same refusal.
  // Nothing is converted here.
  const T* value = found == m_Arguments.end() ? nullptr : std::get_if<T>(&found->second);
  if (!value) throw Refusal(EError::InvalidRequest, name + " must be " + kind);
  return *value;
}

const std::string& FunctionCall::Text(const std::string& name) const {
  return Argument<std::string>(name, "a text");
}

const TextList& FunctionCall::Texts(const std::string& name) const {
  return Argument<TextList>(name, "a list of texts");
}

bool FunctionCall::Flag(const std::string& name) const {
  return Argument<bool>(name, "true or false");
}

int FunctionCall::Number(const std::string& name, int min, int max) const {
  // The cast loses nothing, because the result lies between two bounds that are ints themselves.
  return static_cast<int>(LargeNumber(name, min, max));
}

std::int64_t FunctionCall::LargeNumber(const std::string& name, std::int64_t min, std::int64_t max) const {
  const auto found = m_Arguments.find(name);
  const bool isText = found != m_Arguments.end() && std::holds_alternative<std::string>(found->second);
  // A number may also arrive as text, so 12 and "12" are both accepted. Text that does not parse
  // gives nothing and gets the range error below.
  const std::optional<std::int64_t> number =
      isText ? ParseNumber<std::int64_t>(Text(name)) : Argument<std::int64_t>(name, "a number");
  if (number && *number >= min && *number <= max) return *number;
  throw Refusal(EError::InvalidRequest,
                name + " must be a number from " + std::to_string(min) + " to " + std::to_string(max));
}

const Functions& AllFunctions() {
  static const Functions all = Joined({TimeFunctions(), AccountFunctions(), RobotFunctions(), LadderFunctions(),
                                       LeagueFunctions(), TitleFunctions(), FriendFunctions(), TagTeamFunctions()});
  return all;
}

Operations FunctionOperations() {
  // Which function is meant is known only from the request, so all of them run with write access,
  // even those that only read.
  return {Answering(EAccess::Write, Execute)};
}

}  // namespace clank::server
