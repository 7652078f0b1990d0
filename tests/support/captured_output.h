#pragma once
// Standard output captured around a test: the player logs there, and some
// tests look at what it logged. Assertion messages land in the capture too,
// so a failing test gets the capture echoed to standard error.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace tw::test {

inline void beginCapture() {
  ::testing::internal::CaptureStdout();
}

inline std::string endCapture() {
  std::string out = ::testing::internal::GetCapturedStdout();
  if (::testing::Test::HasFailure()) std::cerr << out;
  return out;
}

}  // namespace tw::test
