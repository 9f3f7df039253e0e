#pragma once

#include "protocol/wire/Fields.h"

namespace clank {

/// Keeps the cloud save's change marks, and the wish to upload the inventory, from one run to the next until the server
/// has what they stand for. Otherwise a later run could send part lists without the robot that their parts went into.
class UnsentMarks {
 public:
  /// Sets the marks that an earlier run left.
  static void Restore();
  /// Keeps every mark that is set.
  static void Store();
  /// Keeps all marks, as for a profile of which the server has nothing.
  static void StoreAll();

  /// The server has these keys, or all that the inventory's upload had to send.
  static void Forget(const protocol::TextMap& sent);
  static void ForgetInventoryUpload();
};

}  // namespace clank
