/*
 * Draws secrets and account codes from libsodium's random source, hashes secrets, and brings a
 * typed code back to its printed form. NewAccountCode and ParseAccountCode both end in InGroups,
 * so a code that is typed correctly comes out character for character as it was issued.
 */
#include "protocol/rules/Secrets.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace clank::protocol {
namespace {

// Leaves out the letters that are mistaken for digits.
constexpr std::string_view kCodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t kCodeLength = 24;
constexpr std::size_t kCodeGroupLength = 4;

void StartSodium() {
  // The static runs sodium_init once, on the first call, even when threads race here. A negative
  // result is kept, so every later call throws too.
  static const bool isReady = sodium_init() >= 0;
  if (!isReady) throw std::runtime_error("The system has no random source");
}

std::string ToHex(std::span<const unsigned char> bytes) {
  std::string hex(bytes.size() * 2, '0');
  // sodium_bin2hex also writes a closing zero, hence the size plus one: it lands on the string's
  // own terminator.
  sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
  return hex;
}

std::string InGroups(std::string_view symbols) {
  std::string code;
  for (std::size_t start = 0; start < symbols.size(); start += kCodeGroupLength) {
    if (start > 0) code += '-';
    code += symbols.substr(start, kCodeGroupLength);
  }
  return code;
}

char MeantSymbol(char typed) {
  const char upper = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
  if (upper == 'O') return '0';
  return upper == 'I' || upper == 'L' ? '1' : upper;
}

}  // namespace

std::string NewSecret(std::size_t bytes) {
  StartSodium();
  std::vector<unsigned char> secret(bytes);
  randombytes_buf(secret.data(), secret.size());
  return ToHex(secret);
}

// Secrets are long and random, so a fast hash without salt is as safe as a slow one, and can be looked up.
std::string HashSecret(std::string_view secret) {
  StartSodium();
  std::array<unsigned char, crypto_generichash_BYTES> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     nullptr, 0);
  return ToHex(hash);
}

std::string NewAccountCode() {
  StartSodium();
  std::string symbols(kCodeLength, '0');
  // The alphabet has 32 symbols, 5 bits each, so 24 of them give 120 bits.
  for (char& symbol : symbols) symbol = kCodeAlphabet[randombytes_uniform(kCodeAlphabet.size())];
  return InGroups(symbols);
}

std::optional<std::string> ParseAccountCode(std::string_view typed) {
  std::string symbols;
  for (const char character : typed) {
    if (character != '-' && character != ' ') symbols += MeantSymbol(character);
  }
  if (symbols.size() != kCodeLength || symbols.find_first_not_of(kCodeAlphabet) != std::string::npos) {
    return std::nullopt;
  }
  return InGroups(symbols);
}

}  // namespace clank::protocol
