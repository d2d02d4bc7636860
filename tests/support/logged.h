#pragma once

#include <string>
#include <vector>

namespace tamrel {

// A warning or an error that is still unclaimed when its test ends fails that test.

/// Claims every warning and error so far that contains `part`, and tells how many there were.
int ClaimLogged(std::string_view part);

/// Every entry of this test so far, of any level, that contains `part`.
std::vector<std::string> LogEntriesWith(std::string_view part);

/// Starts the record afresh and gives the warnings and errors that nobody claimed.
std::vector<std::string> ResetLogRecord();

}  // namespace tamrel

#define EXPECT_LOGGED(part) EXPECT_GT(::tamrel::ClaimLogged(part), 0) << "no warning or error contains: " << (part)
