// The source of a library with none of its own: a layer not yet written,
// or the holder of the tests' precompiled header.
