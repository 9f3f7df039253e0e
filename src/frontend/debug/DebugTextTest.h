#pragma once

#include <string_view>

#include "core/framework/CSingleton.h"

namespace clank {

/// Takes the traces of the online code, and drops them.
class DebugTextTest final : public CSingleton<DebugTextTest> {
 public:
  static void PrintText(std::string_view /*text*/) {}
  static void PrintText2(std::string_view /*text*/) {}

 private:
  void Awake() override { KeepFirstInstance(); }
};

}  // namespace clank
