// The pictures that desktop tests compare: a shot that sumpad-script wrote (its
// `shot` command), read as the probe reads a window, and the search for one
// picture in another, pixel for pixel.
#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "tests/kit/desktop/Box.h"
#include "tests/kit/desktop/XDisplayProbe.h"

namespace kit {

// The pixels of a PNG file as 0xRRGGBB; an empty image when it cannot be read.
XDisplayProbe::Image readPng(const std::filesystem::path& path);

// The top-left corner where `part` lies in `whole`, wholly within `area`; nothing
// when it lies nowhere there. An empty `part` (a window that could not be read)
// lies nowhere.
std::optional<std::pair<int, int>> findIn(const XDisplayProbe::Image& whole, const XDisplayProbe::Image& part,
                                          const Box& area);
// Whether `part` lies somewhere in `whole`.
bool contains(const XDisplayProbe::Image& whole, const XDisplayProbe::Image& part);

}  // namespace kit
