#include <tuple>

#include "server/ServerTest.h"
#include "server/storage/Database.h"

namespace clank::test {
namespace {

using server::Database;
using server::EAccess;
using server::StorageError;

class ServerDatabase : public ServerTest {
 protected:
  ServerDatabase() {
    connection.Transact(EAccess::Write, [&] {
      connection.RunOnce("CREATE TABLE probe (name TEXT NOT NULL, number BIGINT NOT NULL, note TEXT)");
      // An empty text is a text, never a null, however it was given.
      connection.Run("INSERT INTO probe VALUES (?, ?, ?)", std::string_view{}, 7, "7");
      connection.Run("INSERT INTO probe VALUES (?, ?, ?)", std::string("Ann"), -3, "12abc");
      connection.Run("INSERT INTO probe (name, number) VALUES (?, ?)", "Bo", 1LL << 40);
    });
  }

  template <class Work>
  auto Read(const Work& work) {
    decltype(work()) result;
    connection.Transact(EAccess::Read, [&] { result = work(); });
    return result;
  }

  Database connection{database};
};

TEST_F(ServerDatabase, GivesBackWhatItWasGiven) {
  using Row = std::tuple<std::string, long long>;
  EXPECT_THAT(
      Read([&] { return connection.Rows<std::string, long long>("SELECT name, number FROM probe ORDER BY number"); }),
      ElementsAre(Row{"Ann", -3}, Row{"", 7}, Row{"Bo", 1LL << 40}));
  EXPECT_EQ(Read([&] { return connection.Find<std::string>("SELECT name FROM probe ORDER BY number DESC"); }), "Bo");
  EXPECT_EQ(Read([&] { return connection.Find<std::string>("SELECT name FROM probe WHERE number = ?", 8); }),
            std::nullopt);
  EXPECT_EQ(Read([&] { return connection.FirstRow<std::string, int>("SELECT name, number FROM probe ORDER BY name"); }),
            std::tuple(std::string(), 7));
  EXPECT_EQ(Read([&] { return connection.Find<std::string>("SELECT name FROM probe WHERE name = ?", ""); }), "");
  // A text that holds a whole number reads as one.
  EXPECT_EQ(Read([&] { return connection.Find<long long>("SELECT note FROM probe WHERE number = 7"); }), 7);
}

// Nothing is made up for a column that is not what the query says.
TEST_F(ServerDatabase, RefusesAColumnThatIsNotWhatWasAskedFor) {
  for (const char* sql : {"SELECT note FROM probe WHERE name = 'Ann'", "SELECT note FROM probe WHERE name = 'Bo'"}) {
    SCOPED_TRACE(sql);
    EXPECT_THROW(Read([&] { return connection.Find<long long>(sql); }), StorageError);
  }
  EXPECT_THROW(Read([&] { return connection.Find<std::string>("SELECT note FROM probe WHERE name = 'Bo'"); }),
               StorageError);
  // And the connection is made again for what comes next.
  EXPECT_EQ(Read([&] { return connection.Find<long long>("SELECT COUNT(*) FROM probe"); }), 3);
}

}  // namespace
}  // namespace clank::test
