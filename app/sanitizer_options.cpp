// Sanitizer build only: the program started by hand under X takes the test suite's
// suppressions of third-party noise, whatever sanitizer options the environment sets besides.
#ifndef DALVOR_ASAN_SUPPRESSIONS
#error "DALVOR_ASAN_SUPPRESSIONS names the AddressSanitizer suppressions file"
#endif
#ifndef DALVOR_LSAN_SUPPRESSIONS
#error "DALVOR_LSAN_SUPPRESSIONS names the LeakSanitizer suppressions file"
#endif

extern "C" {

// Read before ASAN_OPTIONS and LSAN_OPTIONS, which still override any option set here.
const char* __asan_default_options() {
    return "suppressions=" DALVOR_ASAN_SUPPRESSIONS;
}

const char* __lsan_default_options() {
    return "suppressions=" DALVOR_LSAN_SUPPRESSIONS;
}

} // extern "C"
