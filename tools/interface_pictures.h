#pragma once
// The interface's own pictures (side flags, button frame, panel and the small icons), drawn in
// code so they need no art files.

#include "platform/render/image.h"

#include <string>
#include <vector>

namespace fl::tools {

struct NamedPicture {
  std::string name;  // file name under the pictures folder, without ".png"
  Image image;
};

std::vector<NamedPicture> InterfacePictures();

}  // namespace fl::tools
