// asset.h -- a file that the build made from a readable source and compiled into the program.
#pragma once
#include <cstdint>
#include <span>

using Asset = std::span<const uint8_t>;
