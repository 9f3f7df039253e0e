/*
 * Reads the command line, then either runs the server until a signal ends it or carries out one
 * operator's command on the database and exits. Main binds most flags straight to fields of
 * HttpOptions, so parsing fills them in place. Durations go through plain numbers and are copied
 * over after the parse. Whatever throws on the way ends up in main, which prints the message and
 * returns a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <thread>

#include "server/admin/Admin.h"
#include "server/http/HttpServer.h"

namespace clank::server {
namespace {

// SQLite has one writer at a time, so more threads would mostly wait for each other.
int DefaultThreads(const std::string& database) {
  constexpr int kMostThreads = 16;
  // hardware_concurrency may return 0 when the count is unknown, and the clamp turns that into 1.
  // With PostgreSQL, 8 cores give 8 threads and 64 give 16.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return Database::IsPostgresUrl(database) ? std::clamp(cores, 1, kMostThreads) : 1;
}

void Administer(const std::string& database, const protocol::TextList& words) {
  // A slip in the path would otherwise start a new, empty world and change that.
  if (!Database::IsPostgresUrl(database) && !std::filesystem::exists(database)) {
    throw std::runtime_error("There is no database at " + database);
  }
  Service service(database);
  std::cout << RunAdminCommand(service, words, SystemTime());
}

// The flags keep references to `options`, `words` and the local numbers below, so these must live
// until the parse is over.
int Main(int argc, char** argv) {
  HttpOptions options{.database = "clankfray-server.db"};
  protocol::TextList words;

  CLI::App flags("The server for many Clankfray players.", "clankfray-server");
  flags.set_version_flag("--version", "Clankfray server " CLANKFRAY_VERSION);
  flags.require_subcommand(1);
  CLI::App& serve = *flags.add_subcommand("serve", "Answer games until SIGTERM");
  CLI::App& admin = *flags.add_subcommand("admin", "Carry out an operator's command; the server may be running");
  // Both subcommands write to the same field. A --database flag wins over CLANKFRAY_DATABASE,
  // which wins over the default.
  for (CLI::App* command : {&serve, &admin}) {
    command->add_option("--database", options.database, "An SQLite file or a postgresql:// URL")
        ->envname("CLANKFRAY_DATABASE")
        ->capture_default_str();
  }

  serve.add_option("--listen", options.listen, "Address and port")->capture_default_str();
  // Each of the two needs the other, so a certificate without its key, or a key without its
  // certificate, is refused while parsing.
  CLI::Option* certificate = serve.add_option("--certificate", options.certificate, "PEM certificate chain for HTTPS");
  certificate->needs(serve.add_option("--key", options.key, "PEM private key for HTTPS")->needs(certificate));
  serve.add_flag("--allow-plain-http", options.allowPlainHttp, "Serve plain HTTP beyond loopback, behind a proxy");
  // No default is shown, as it depends on the database. The option is kept to ask later whether it
  // was given.
  const CLI::Option* threads =
      serve.add_option("--threads", options.threads, "1 for SQLite, one a core for PostgreSQL")
          ->check(CLI::PositiveNumber);
  serve.add_option("--max-connections", options.maxConnections, "Any more are closed at once")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  serve
      .add_option("--max-connections-per-address", options.maxConnectionsPerAddress,
                  "From one address, or one IPv6 /64; any more are closed at once")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  auto timeout = options.timeout.count();
  serve.add_option("--timeout", timeout, "Seconds until a silent or slow client is dropped")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  auto idleTimeout = options.idleTimeout.count();
  serve.add_option("--idle-timeout", idleTimeout, "Seconds that a connection may stay open without a request")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  serve.add_option("--accounts-per-hour", options.limits.accountsPerHour, "That one address may create")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();

  // A double, so fractions of a second are accepted: 2.5 becomes 2500 ms below.
  double silence = std::chrono::duration<double>(options.realtime.silence).count();
  serve.add_option("--realtime-silence", silence, "Seconds until a silent chat or relay client is dropped")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();

  serve.add_option("--node-url", options.nodeUrl,
                   "Where the other servers over the same PostgreSQL reach this one; by default where it listens");

  admin.add_option("command", words, "A command and its arguments")->required();
  admin.footer("Commands (PLAYER is an id or a display name):\n" + AdminHelp());
  // This macro returns from Main on a bad command line, and also after --help or --version, so
  // nothing below runs then.
  CLI11_PARSE(flags, argc, argv);

  // A subcommand converts to true once it was named on the command line.
  if (admin) {
    Administer(options.database, words);
    return EXIT_SUCCESS;
  }
  // Can only be decided now that the database is known. A given --threads is kept, even for
  // SQLite.
  if (threads->empty()) options.threads = DefaultThreads(options.database);
  options.timeout = std::chrono::seconds(timeout);
  options.idleTimeout = std::chrono::seconds(idleTimeout);
  options.realtime.silence =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(silence));
  // Writing to a socket that the client has closed would otherwise end the whole process. Now the
  // write fails with an error instead.
  std::signal(SIGPIPE, SIG_IGN);
  // The endl flushes, so a program that reads this through a pipe sees the URL at once.
  Serve(options, [](const std::string& url) { std::cout << "Listening on " << url << std::endl; });
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace clank::server

int main(int argc, char** argv) {
  try {
    return clank::server::Main(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
