#pragma once

#include "engine/time/date_time.h"

namespace brim::libs {

// A clock that runs on from a time told by a server; until then it is the local clock.
namespace DateTimeUtil {

DateTime UnixBaseTime();
void SetUnixDateTime(DateTime time);
DateTime UnixDateTimeNow();
DateTime FromUnixTimestamp(double seconds);

}  // namespace DateTimeUtil

namespace DateTimeExtention {

// Of the clock reading as it stands, whatever its kind.
int GetPosixTimestamp(DateTime time);

}  // namespace DateTimeExtention
}  // namespace brim::libs
