#pragma once

#include "protocol/wire/Fields.h"

namespace clank::protocol {

struct LogLine {
  std::string Message;

  void List(Fields& field) { field("Message", Message); }
};

struct ExecuteCloudScriptResult {
  Value FunctionResult;
  std::vector<LogLine> Logs;

  bool ReturnedTrue() const { return FunctionResult == Value(true); }

  void List(Fields& field) {
    field("FunctionResult", FunctionResult);
    field("Logs", Logs);
  }
};

/// Runs a server function as the caller. docs/server.md lists them. One that refuses is a failed call.
struct ExecuteCloudScript {
  static constexpr const char* kOperation = "ExecuteCloudScript";
  using Result = ExecuteCloudScriptResult;

  std::string FunctionName;
  ValueMap FunctionParameter;
  /// The server keeps no stream of events, so this changes nothing.
  std::optional<bool> GeneratePlayStreamEvent;

  void List(Fields& field) {
    field("FunctionName", FunctionName);
    field("FunctionParameter", FunctionParameter);
    field("GeneratePlayStreamEvent", GeneratePlayStreamEvent);
  }
};

/// What the first log line of "GetGameVersion" and "GetUnlockUGModeLevel" decodes to.
struct TitleData {
  TextMap Data;

  void List(Fields& field) { field("Data", Data); }
};

}  // namespace clank::protocol
