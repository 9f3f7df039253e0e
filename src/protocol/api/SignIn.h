#pragma once

#include "protocol/api/EmptyResult.h"

namespace clank::protocol {

struct LoginResult {
  std::string PlayFabId;
  std::string EntityId;
  bool NewlyCreated = false;
  /// A secret. It outlives restarts of the server.
  std::string SessionTicket;

  void List(Fields& field) {
    field("PlayFabId", PlayFabId);
    field("EntityId", EntityId);
    field("NewlyCreated", NewlyCreated);
    field("SessionTicket", SessionTicket);
  }
};

// A login fails with Error::kNoAccount when no account has its credential and CreateAccount is false.

struct LoginWithAndroidDeviceID {
  static constexpr const char* kOperation = "LoginWithAndroidDeviceID";
  using Result = LoginResult;

  std::string AndroidDeviceId;
  bool CreateAccount = false;

  void List(Fields& field) {
    field("AndroidDeviceId", AndroidDeviceId);
    field("CreateAccount", CreateAccount);
  }
};

struct LoginWithIOSDeviceID {
  static constexpr const char* kOperation = "LoginWithIOSDeviceID";
  using Result = LoginResult;

  std::string DeviceId;
  bool CreateAccount = false;

  void List(Fields& field) {
    field("DeviceId", DeviceId);
    field("CreateAccount", CreateAccount);
  }
};

struct LoginWithCustomID {
  static constexpr const char* kOperation = "LoginWithCustomID";
  using Result = LoginResult;

  std::string CustomId;
  bool CreateAccount = false;

  void List(Fields& field) {
    field("CustomId", CustomId);
    field("CreateAccount", CreateAccount);
  }
};

/// Takes an account code (see rules/Secrets.h).
struct LoginWithGoogleAccount {
  static constexpr const char* kOperation = "LoginWithGoogleAccount";
  using Result = LoginResult;

  std::string ServerAuthCode;
  bool CreateAccount = false;

  void List(Fields& field) {
    field("ServerAuthCode", ServerAuthCode);
    field("CreateAccount", CreateAccount);
  }
};

/// Takes an account code, never a player's public id.
struct LoginWithGameCenter {
  static constexpr const char* kOperation = "LoginWithGameCenter";
  using Result = LoginResult;

  std::string PlayerId;
  bool CreateAccount = false;

  void List(Fields& field) {
    field("PlayerId", PlayerId);
    field("CreateAccount", CreateAccount);
  }
};

// A link gives the caller's account one more credential. It fails when another account has that credential, unless
// ForceLink takes it away from there.

struct LinkAndroidDeviceID {
  static constexpr const char* kOperation = "LinkAndroidDeviceID";
  using Result = EmptyResult;

  std::string AndroidDeviceId;
  bool ForceLink = false;

  void List(Fields& field) {
    field("AndroidDeviceId", AndroidDeviceId);
    field("ForceLink", ForceLink);
  }
};

struct LinkIOSDeviceID {
  static constexpr const char* kOperation = "LinkIOSDeviceID";
  using Result = EmptyResult;

  std::string DeviceId;
  bool ForceLink = false;

  void List(Fields& field) {
    field("DeviceId", DeviceId);
    field("ForceLink", ForceLink);
  }
};

struct LinkGoogleAccount {
  static constexpr const char* kOperation = "LinkGoogleAccount";
  using Result = EmptyResult;

  std::string ServerAuthCode;
  bool ForceLink = false;

  void List(Fields& field) {
    field("ServerAuthCode", ServerAuthCode);
    field("ForceLink", ForceLink);
  }
};

struct LinkGameCenterAccount {
  static constexpr const char* kOperation = "LinkGameCenterAccount";
  using Result = EmptyResult;

  std::string GameCenterId;
  bool ForceLink = false;

  void List(Fields& field) {
    field("GameCenterId", GameCenterId);
    field("ForceLink", ForceLink);
  }
};

}  // namespace clank::protocol
