#pragma once

namespace clank {

/// The base career, the underground league with its own parts and robots, and the career after a reincarnation, which
/// goes on with the base career's parts and robots.
enum class EGameMode { BASE, UG, MASTERY };

}  // namespace clank
