#include <cstdlib>

#include <gmock/gmock.h>

// The graphics driver and the system's libraries keep some memory until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libGL\nleak:libLLVM\nleak:libdbus\nleak:<unknown module>\n";
}

// A whole game turns over memory fast; with the default quarantine the tests spend a third of their time in page
// faults.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=48:malloc_context_size=12:allocator_release_to_os_interval_ms=-1";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LP_NUM_THREADS", "1", 0);
    setenv("TZ", "UTC", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
