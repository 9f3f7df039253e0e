#pragma once

#include <memory>
#include <string>

#include "platform/web/WebTransport.h"

// Both need a Host.

namespace clank {

/// The way to the server at an http or https address; throws for any other. An https server must show a certificate
/// for its name from an authority that the system trusts, or from one in the PEM file `authorityFile`.
std::unique_ptr<WebTransport> MakeHttpTransport(const std::string& address, const std::string& authorityFile = {});

/// Whether a GET of this address succeeds in time and brings at least one byte.
bool AnswersWithContent(const std::string& address, const std::stop_token& stop);

}  // namespace clank
