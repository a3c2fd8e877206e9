#pragma once

#include <string>

namespace zenarch::server {

// Operator messages: one line on stderr, prefixed with the UTC time to the millisecond.
void LogLine(const std::string& text);

}  // namespace zenarch::server
