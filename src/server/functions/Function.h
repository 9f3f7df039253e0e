#pragma once

#include <limits>

#include "protocol/api/Functions.h"
#include "server/api/Context.h"

namespace clank::server {

/// One run of a server function: its context, its arguments and what it has to say. Reading an argument that is
/// missing or of the wrong kind refuses the call.
class FunctionCall : public Context {
 public:
  static constexpr int kLargest = std::numeric_limits<int>::max();

  FunctionCall(const Context& context, const protocol::ValueMap& arguments)
      : Context(context), m_Arguments(arguments) {}

  const std::string& Text(const std::string& name) const;
  const protocol::TextList& Texts(const std::string& name) const;
  bool Flag(const std::string& name) const;
  /// Sent as a number or as its text.
  int Number(const std::string& name, int min, int max = kLargest) const;
  std::int64_t LargeNumber(const std::string& name, std::int64_t min,
                           std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;
  bool Has(const std::string& name) const { return m_Arguments.contains(name); }

  void Log(std::string message) { m_Result.Logs.push_back({std::move(message)}); }
  void Return(bool value) { m_Result.FunctionResult = value; }
  const protocol::ExecuteCloudScriptResult& Result() const { return m_Result; }

 private:
  template <class T>
  const T& Argument(const std::string& name, const char* kind) const;

  const protocol::ValueMap& m_Arguments;
  protocol::ExecuteCloudScriptResult m_Result;
};

/// A function acts on its caller. A call whose "playerID" argument names anyone else is refused before it runs.
struct Function {
  std::string_view name;
  void (*run)(FunctionCall& call);
};

using Functions = std::vector<Function>;

Functions TimeFunctions();
Functions AccountFunctions();
Functions RobotFunctions();
Functions LadderFunctions();
Functions LeagueFunctions();
Functions TitleFunctions();
Functions FriendFunctions();
Functions TagTeamFunctions();

/// All of the above.
const Functions& AllFunctions();

}  // namespace clank::server
