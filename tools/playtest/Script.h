#pragma once

#include <iosfwd>

namespace playtest {

class Driver;

/// Carries out the commands of `script`, one a line; empty lines and those that begin with '#' are passed over.
/// The first command that fails throws `Failure`, naming its line.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace playtest
