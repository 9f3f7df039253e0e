#pragma once

#include <functional>

namespace clank::test {

void RunFrames(int count);
/// Runs the frames that make up this much game time.
void RunSeconds(float seconds);
/// Runs frames until `isMet`, for at most this much game time, and says whether it was.
[[nodiscard]] bool RunUntil(const std::function<bool()>& isMet, float seconds = 10);

/// Starts a Host without a window for the rest of the test. Layouts need one.
void StartHost();

}  // namespace clank::test
