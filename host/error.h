#pragma once

#include <stdexcept>

// One line for the user: what is wrong and what would be allowed.
struct HostError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
