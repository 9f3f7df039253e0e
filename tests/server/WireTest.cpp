/*
 * Compares two ways of reading a batch and two ways of writing its answers, which have to agree to
 * the byte. Reading is checked by decoding the same text as Batch, which keeps a request as text,
 * and as ParsedBatch, which keeps it parsed; Outcome turns either result, or its failure, into a
 * comparable string. Writing is checked by feeding AnswerPrinter piece by piece and encoding the
 * same Answers whole.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/api/PlayerData.h"
#include "protocol/wire/Batch.h"

namespace clank::test {
namespace {

using namespace protocol;

// What a call decodes to, or the message of its failure.
template <class Record, class Source>
std::string Outcome(const Source& source) {
  // Encoding the record again lets two successes be compared as text, and the prefix keeps a
  // failure's message from passing for one. Exceptions other than DecodeError are not caught and
  // fail the test.
  try {
    return Encode(Decode<Record>(source));
  } catch (const DecodeError& failure) {
    return std::string("failed: ") + failure.what();
  }
}

// The server keeps each request parsed; it must read every one as a client's record would be read from its text.
TEST(Wire, ARequestLeftParsedReadsAsItsText) {
  for (const char* request : {
           R"({"PlayFabId":"A1","Keys":["Robot1","Robot2"]})",
           R"({"PlayFabId":"A1","Keys":null,"Unknown":[1,{"x":2}]})",
           R"({"PlayFabId":"\u00e9\ud83d\ude00\n\"","Keys":[]})",
           R"({"PlayFabId":5})",
           R"({"PlayFabId":"A1","Keys":[1]})",
           R"({"PlayFabId":"a\u0000b"})",
           R"([1,2])",
           R"("text")",
           R"(12)",
           R"({})",
       }) {
    // The request is pasted in unquoted, so one of the wrong shape, such as 12, still sits in a
    // well-formed batch and is judged only when its own record is decoded.
    const std::string batch =
        std::string(R"({"Ticket":"t","Calls":[{"Operation":"GetUserReadOnlyData","Request":)") + request + "}]}";
    const Batch printed = Decode<Batch>(batch);
    const ParsedBatch parsed = Decode<ParsedBatch>(batch);
    ASSERT_EQ(parsed.Calls.size(), 1u);
    EXPECT_EQ(parsed.Calls[0].Operation, printed.Calls[0].Operation);
    EXPECT_EQ(Outcome<GetUserReadOnlyData>(parsed.Calls[0].Request),
              Outcome<GetUserReadOnlyData>(printed.Calls[0].Request.json))
        << request;
  }
}

TEST(Wire, ABatchReadParsedFailsAsItsText) {
  for (const char* batch : {
           R"({"Ticket":"t","Calls":[{"Operation":"X"}]})",
           R"({"Ticket":"t","Calls":[{"Operation":"X","Request":null}]})",
           R"({"Ticket":7,"Calls":[]})",
           R"({"Calls":{}})",
           R"({"Calls":[{"Operation":"X","Request":{"a":[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]}}]})",
           R"({"Calls":[)",
       }) {
    // Here the batch itself is odd or broken, so the messages of the two readers are compared, not
    // just whether they fail.
    EXPECT_EQ(Outcome<ParsedBatch>(std::string_view(batch)), Outcome<Batch>(std::string_view(batch))) << batch;
  }
}

// Answers printed one by one are the bytes that the game and stored replies know.
TEST(Wire, AnswersPrintedAsTheyComeAreThoseEncodedAtOnce) {
  const std::vector<std::vector<TextMap>> batches = {
      {},
      {{}},
      {{{"Robot1", "1_2_3"}, {"Robot2", ""}}},
      {{{"é \"quoted\" \\ \n\t\x01", "\xff\xfe not UTF-8 \xc3"}}, {{"b", "2"}}},
  };
  for (const std::vector<TextMap>& results : batches) {
    Answers answers;
    AnswerPrinter printer;
    // Each result is followed by a failure, so two results make four answers, and the empty case
    // finishes a printer that was given nothing.
    for (std::size_t index = 0; index < results.size(); ++index) {
      answers.push_back({Document{Encode(UserDataResult{results[index]})}});
      // AddResult returns the length in bytes of this result alone, without what surrounds it in
      // the list. The answer is pushed first because its text is the measure.
      EXPECT_EQ(printer.AddResult(EncodeTree(UserDataResult{results[index]})), answers.back().Result->json.size());
      const Error failure = Error::Of(EError::NotFound, "There is no such operation");
      answers.push_back({.Failure = failure});
      printer.AddFailure(failure);
    }
    // Finish is called on an rvalue and uses the printer up, hence a new one for each case.
    EXPECT_EQ(std::move(printer).Finish(), Encode(answers));
  }
}

}  // namespace
}  // namespace clank::test
