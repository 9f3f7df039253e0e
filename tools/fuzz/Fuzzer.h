#pragma once

#include <cstddef>
#include <cstdint>

/// What libFuzzer calls with each input. A harness aborts when the input shows a fault; anything else is a pass.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
