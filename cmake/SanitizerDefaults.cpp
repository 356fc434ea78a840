// Linked into every program of the sanitize preset, so that it behaves the same however it is started.

extern "C" {

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// System libraries that keep caches to the end of the process in ways the leak checker cannot follow.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:_dri.so\n"
           "leak:_mesa.so\n";
}

/// Graphics drivers stay loaded. Otherwise all that their globals point to would count as leaked, by a module that no
/// longer has a name to suppress.
int dlclose(void*) {
    return 0;
}

}  // extern "C"
