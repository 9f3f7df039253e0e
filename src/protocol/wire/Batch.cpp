/*
 * Builds a JSON list of answers in one string, printing each result straight onto its end.
 */
#include "protocol/wire/Batch.h"

namespace clank::protocol {

std::size_t AnswerPrinter::AddResult(const Tree& result) {
  Separate();
  m_Text += R"({"Result":)";
  const std::size_t length = detail::PrintOnto(m_Text, result);
  m_Text += '}';
  return length;
}

void AnswerPrinter::AddFailure(const Error& failure) {
  Separate();
  m_Text += Encode(Answer{.Failure = failure});
}

std::string AnswerPrinter::Finish() && {
  m_Text += ']';
  return std::move(m_Text);
}

void AnswerPrinter::Separate() {
  // A size of 1 is the opening bracket alone, so the first answer gets no comma.
  if (m_Text.size() > 1) m_Text += ',';
}

}  // namespace clank::protocol
