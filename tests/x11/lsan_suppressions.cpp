// SDL's video start leaves one allocation of the D-Bus library behind,
// which is none of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
