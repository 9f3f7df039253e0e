#pragma once

#include <functional>
#include <map>
#include <string>

namespace clank {

/// Texts by term.
using Translations = std::map<std::string, std::string, std::less<>>;

/// Adds the finished messages of a Qt Linguist content file. Throws a ContentError when the file is malformed, or when
/// it gives a term another text than the one it already has.
void ReadTranslationFile(const std::string& path, Translations& translations);

}  // namespace clank
