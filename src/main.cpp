// Frontline 44: the program.

#include <CLI/CLI.hpp>

#include "platform/app/options.h"
#include "platform/app/runner.h"

int main(int argc, char** argv) {
  CLI::App cli{"Frontline 44"};
  fl::Options options;
  fl::AddPlatformOptions(cli, options);
  CLI11_PARSE(cli, argc, argv);
  fl::GameHooks hooks;
  return fl::RunProgram(options, hooks);
}
