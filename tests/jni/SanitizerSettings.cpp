// The Java VM and the sanitizers in one process. The VM takes SIGSEGV (and its kin) for its own
// null checks and safepoints, so AddressSanitizer leaves those signals alone. The VM frees
// little of what it allocates before the process ends; leaks are still reported for every
// allocation that the VM's code did not make.
extern "C" const char* __asan_default_options() { return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0"; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\n"; }
