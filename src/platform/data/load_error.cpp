/*
 * Turns a load error into one line: the file, then whichever of object, component and field are
 * known, then the message.
 */
#include "platform/data/load_error.h"

namespace fl {

std::string LoadError::Describe() const {
  std::string out = file.empty() ? std::string("<data>") : file;
  out += ":";
  if (!object.empty()) out += " object \"" + object + "\"";
  if (!component.empty())
    out += (object.empty() ? " " : ", ") + std::string("component \"") + component + "\"";
  if (!field.empty()) out += ", field \"" + field + "\"";
  out += (object.empty() && component.empty() && field.empty()) ? " " : ": ";
  out += message;
  return out;
}

}  // namespace fl
