# Compiler flags shared by every target of the project.
add_library(fl_options INTERFACE)
target_compile_options(fl_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
if(FL_WERROR)
  target_compile_options(fl_options INTERFACE -Werror)
endif()
if(FL_SANITIZE)
  target_compile_options(fl_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(fl_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(fl_options INTERFACE FL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# A development build finds its data in the source tree; a packaged one only beside itself.
option(FL_DEVELOPMENT_DATA "Let the program fall back to the source tree's data folder" ON)
