#pragma once

#include <istream>
#include <ostream>

namespace coilrun {

enum class OnFailure { Stop, CarryOn };

/// Runs one command a line and answers each with a line of JSON. True when none failed.
bool RunScript(std::istream& commands, std::ostream& answers, OnFailure onFailure);

}  // namespace coilrun
