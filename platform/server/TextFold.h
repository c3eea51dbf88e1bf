#pragma once
#include <string>
#include <string_view>

namespace srv {

// Letter case of UTF-8 text for the SQL functions upper() and lower(): ASCII, Latin-1 and
// Latin Extended-A letters ("josé ñandú" <-> "JOSÉ ÑANDÚ"); other characters and malformed
// bytes are kept as they are. The engine's own functions fold ASCII only.
std::string Utf8Upper(std::string_view s);
std::string Utf8Lower(std::string_view s);

}  // namespace srv
