#pragma once

#include <functional>

namespace clank {

/// Hands an answer of a device service back to the game at the start of the next frame, as a real service would from
/// its own thread: never inside the call that asked for it. Answers queued while paused wait for the resume.
void AnswerNextFrame(std::function<void()> answer);

}  // namespace clank
