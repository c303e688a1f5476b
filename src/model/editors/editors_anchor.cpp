// Keeps the library buildable while it has no sources of its own; delete once it has.
