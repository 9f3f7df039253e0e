#pragma once

#include "protocol/wire/Fields.h"

namespace clank::protocol {

/// The result of a call that only has to succeed.
struct EmptyResult {
  void List(Fields& /*field*/) {}
};

}  // namespace clank::protocol
