// The three tables that make up the application's resources, each declared in its
// own file.
#pragma once

#include <span>

#include "platform/resources/Resources.h"

namespace res {

std::span<const resources::StringResource> stringTable();
std::span<const resources::DialogTemplate> dialogTemplates();
std::span<const resources::IconResource> iconTable();

}  // namespace res
