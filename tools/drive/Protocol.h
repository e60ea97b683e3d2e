// The driver's line protocol, described in docs/driver.md.
#pragma once

#include "drive/Driver.h"

namespace drive {

/// Carries out one command and returns one line of JSON. A bad command does nothing and is listed under "errors".
std::string Answer(Driver& driver, const std::string& line);

}  // namespace drive
