#pragma once

#include <string_view>

namespace clank {

/// Whether the text is exactly one bare e-mail address, "local@domain" as the mail standard writes one: the local part
/// dot-separated atoms or a quoted string, the domain dot-separated atoms or a bracketed literal. A display name, angle
/// brackets, comments and blanks around it make it no address.
bool IsEmailAddress(std::string_view text);

}  // namespace clank
