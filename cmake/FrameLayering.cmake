# The frame is the generic layer under the description: of its files only the
# composition root, lookup.cpp, includes the description's folders (or the
# host's). Run as a test: cmake -DFRAME_DIR=<the frame folder> -P FrameLayering.cmake
file(GLOB sources ${FRAME_DIR}/*.h ${FRAME_DIR}/*.cpp)
set(upward "")
foreach(source IN LISTS sources)
  get_filename_component(name ${source} NAME)
  if(name STREQUAL "lookup.cpp")
    continue()
  endif()
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](hart|variables|menus|methods|refkit|host)/")
  foreach(line IN LISTS lines)
    list(APPEND upward "frame/${name}: ${line}")
  endforeach()
endforeach()
if(upward)
  list(JOIN upward "\n  " text)
  message(FATAL_ERROR "frame/ reaches above itself outside lookup.cpp:\n  ${text}")
endif()
