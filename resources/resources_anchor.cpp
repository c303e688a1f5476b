// The resource library needs one source of its own; the files themselves are compiled in by rcc.
