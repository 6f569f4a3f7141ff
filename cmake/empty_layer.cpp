// Compiled into a layer library whose folder has no sources yet.
