#pragma once
// A seal beside the preference store (its path plus ".clean-close"), written when the store was
// closed cleanly and the file it left passed its integrity check: the file's size and a digest
// of every byte in it. At the next opening a file whose bytes are still exactly those needs no
// check of its own; any change made since (a disk that lost or zeroed a page, a file cut
// short, bytes written over by anything but the store) breaks the digest, and a store with
// its write-ahead log or journal still beside it was not closed cleanly: both are checked in
// full. The seal proves itself, so a stale or half-written one only costs the full check, and
// it may stay while the store is open.

#include <string>

namespace clean_close_seal {

std::string sealPath(const std::string& storePath);

// True when the seal beside `storePath` matches the file as it is now and nothing but the
// file makes up the store.
bool vouchesFor(const std::string& storePath);

// Seals the file as it is now. False when it cannot (then the next opening checks in full).
bool write(const std::string& storePath);

// Removes the seal: the file was left unsound, or could not be sealed as it is.
void clear(const std::string& storePath);

}  // namespace clean_close_seal
