#pragma once
// The error a component raises when something it relies on cannot hold, named
// after the component's source.

#include <stdexcept>
#include <string>

namespace corvane {

class EAssertionFailed : public std::runtime_error {
 public:
  EAssertionFailed(const std::string& source, const std::string& detail)
      : std::runtime_error("Assertion failure (" + source + ": " + detail + ")"), source_(source) {}

  const std::string& Source() const { return source_; }

 private:
  std::string source_;
};

}  // namespace corvane
