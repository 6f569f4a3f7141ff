# Reports every include of a higher layer in the sources: run as a test with
#   cmake -DSOURCE_DIR=<src> -DLAYERS="world;files;...;ui" -P check_layers.cmake
# LAYERS lists the folders lowest first; a file may include its own folder and
# any folder listed before it. The layer libraries already refuse such an
# include at compile time; this names the file and line.
if(NOT SOURCE_DIR OR NOT LAYERS)
  message(FATAL_ERROR "check_layers: SOURCE_DIR and LAYERS are required")
endif()

set(failures 0)
set(rank 0)
foreach(layer ${LAYERS})
  set(rank_of_${layer} ${rank})
  math(EXPR rank "${rank} + 1")
endforeach()

foreach(layer ${LAYERS})
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" target "${line}")
      if(DEFINED rank_of_${target} AND rank_of_${target} GREATER rank_of_${layer})
        message("${file}: ${line} (the '${target}' layer is above '${layer}')")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include(s) of a higher layer")
endif()
