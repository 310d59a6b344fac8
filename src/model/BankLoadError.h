#pragma once

#include <stdexcept>
#include <string>

// A bank file that cannot be turned into records. what() is "FILE:LINE: what is wrong", the
// message the app logs before it exits.
class BankLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
