#pragma once
// One problem found in a data file, with where it is.

#include <string>
#include <vector>

namespace fl {

struct LoadError {
  std::string file;
  std::string object;     // path of the object in its scene or template, may be empty
  std::string component;  // type name, may be empty
  std::string field;      // may be empty
  std::string message;
  std::string Describe() const;
};

using LoadErrors = std::vector<LoadError>;

}  // namespace fl
