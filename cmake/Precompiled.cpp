// Anchor of the shared precompiled headers: the targets that build them need one source.
