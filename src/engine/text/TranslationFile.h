#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace clank {

/// Texts by term.
using Translations = std::map<std::string, std::string, std::less<>>;

/// Adds the finished messages of a Qt Linguist content file. Throws a ContentError when the file is malformed, or when
/// it gives a term another text than the one it already has.
void ReadTranslationFile(const std::string& path, Translations& translations);

/// Every term of a Qt Linguist content file, translated or not.
std::vector<std::string> ReadTranslationTerms(const std::string& path);

}  // namespace clank
