# Compiler flags shared by every target of the project.
add_library(fl_options INTERFACE)
target_compile_options(fl_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
if(FL_WERROR)
  target_compile_options(fl_options INTERFACE -Werror)
endif()
if(FL_SANITIZE)
  target_compile_options(fl_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # A position-independent sanitized program applies millions of relocations each time it
  # starts, a third of a second for each test process.
  target_link_options(fl_options INTERFACE -fsanitize=address,undefined -no-pie)
endif()
if(FL_FUZZ)
  # Coverage for libFuzzer in every library; only the fuzz targets link the fuzzer's main.
  target_compile_options(fl_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(fl_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(fl_options INTERFACE FL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
