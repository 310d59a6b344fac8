#pragma once
// The bank as loadBank reads it, kept in a binary file keyed by the bank's own text, so that a
// start reads its records back instead of parsing the YAML again. The file names its format
// and holds the size and hash of the text it was made from and a hash of its records; a file
// that is not whole, was made from another text or another format is ignored and made again
// from the YAML. A refused bank is never kept, so its message stays the YAML reader's.

#include <optional>
#include <string>
#include <string_view>

#include "model/VerbBank.h"

// Reads the bank at `path` as loadBank does, through the cache in `cacheDir` ("" for none).
// Throws BankLoadError as loadBank does; a cache that cannot be read or written only costs
// the YAML's reading.
VerbBank loadBankCached(const std::string& path, const std::string& cacheDir);

// The cache's bytes for `bank`, read from `source`; and the bank back from them, nothing when
// they are damaged or were made from another text.
std::string encodeBankCache(const VerbBank& bank, std::string_view source);
std::optional<VerbBank> decodeBankCache(std::string_view bytes, std::string_view source);

// Where the cache of the bank at `path` lives in `cacheDir`.
std::string bankCachePath(const std::string& path, const std::string& cacheDir);
