/*
 * Streams through a Qt Linguist XML file and looks only at its source and translation elements. A
 * source sets the term that the translation after it belongs to. Qt's own parse errors and the
 * clash raised here both end the loop, and come out as a ContentError with path and line.
 */
#include "engine/text/TranslationFile.h"

#include <fmt/core.h>

#include <QXmlStreamReader>

#include "engine/storage/Content.h"

namespace clank {

void ReadTranslationFile(const std::string& path, Translations& translations) {
  QXmlStreamReader xml(QByteArray::fromStdString(Content::ReadText(path)));
  std::string term;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"source") {
      term = xml.readElementText().toStdString();
    } else if (xml.name() == u"translation" && !xml.attributes().hasAttribute("type")) {  // Typed ones are not in use.
      const std::string text = xml.readElementText().toStdString();
      // try_emplace keeps a text that is already there, so repeating a term with the same text
      // passes. An empty text is left out, which lets the lookup fall back to English.
      if (!text.empty() && translations.try_emplace(term, text).first->second != text) {
        xml.raiseError(QString::fromStdString("\"" + term + "\" already has another text"));
      }
    }
  }
  if (xml.hasError()) {
    throw ContentError(fmt::format("{}: line {}: {}", path, xml.lineNumber(), xml.errorString().toStdString()));
  }
}

std::vector<std::string> ReadTranslationTerms(const std::string& path) {
  QXmlStreamReader xml(QByteArray::fromStdString(Content::ReadText(path)));
  std::vector<std::string> terms;
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"source") {
      terms.push_back(xml.readElementText().toStdString());
    }
  }
  if (xml.hasError()) {
    throw ContentError(fmt::format("{}: line {}: {}", path, xml.lineNumber(), xml.errorString().toStdString()));
  }
  return terms;
}

}  // namespace clank
