// Linked into the sanitizer builds of the game and the test programs only.
//
// The leak checker follows blocks of dynamic thread-local storage through
// its own record of `__tls_get_addr` calls. When a thread runs while the main
// thread loads the GL driver's libraries, that record can end up holding a
// block at a bogus address near zero, and the checker's tracer then dies
// reading it at exit ("Tracer caught signal 11"), failing a test that passed.
// Without the record nothing is lost: those blocks are reached the ordinary
// way, from each thread's vector of TLS blocks, which is itself a heap block
// the static TLS points at. Options given in ASAN_OPTIONS still win.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
