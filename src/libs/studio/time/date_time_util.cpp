/*
 * Keeps a clock as an offset from the local one: SetUnixDateTime stores how far the told time is
 * ahead, and UnixDateTimeNow adds that to the present local time. Unix timestamps are measured
 * from the epoch.
 */
#include "libs/studio/time/date_time_util.h"

#include "engine/core/per_run.h"
#include "engine/text/number_format.h"

namespace brim::libs {
namespace {

struct ServerClock {
    TimeSpan AheadBy;
    DateTimeKind Kind = DateTimeKind::Local;
};

}  // namespace

DateTime DateTimeUtil::UnixBaseTime() {
    return DateTime::UnixEpoch().WithKind(DateTimeKind::Utc);
}

void DateTimeUtil::SetUnixDateTime(DateTime time) {
    // Told 12:00 at a local 11:58, it stores two minutes.
    PerRun<ServerClock>() = {time - DateTime::Now(), time.Kind()};
}

DateTime DateTimeUtil::UnixDateTimeNow() {
    const auto& server = PerRun<ServerClock>();
    return (DateTime::Now() + server.AheadBy).WithKind(server.Kind);
}

DateTime DateTimeUtil::FromUnixTimestamp(double seconds) {
    return UnixBaseTime().AddSeconds(seconds);
}

int DateTimeExtention::GetPosixTimestamp(DateTime time) {
    return TruncateToInt((time - DateTime::UnixEpoch()).TotalSeconds());
}

}  // namespace brim::libs
